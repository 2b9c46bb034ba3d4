#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

// The physics configuration of a game, read from the content asset "Settings/Physics" when there is
// one:
//
//     {"layers": {"8": "Player", "9": "Enemy", "10": "LevelSection"},
//      "ignoredCollisions": [["LevelSection", "Enemy"], ["Enemy", "Enemy"]],
//      "cellSize": 4}
struct PhysicsSettings {
    // Layer names by layer number (0 to 31); layer 0 is "Default" unless named here.
    std::map<std::int32_t, std::string> layers;
    // Pairs of layer names whose colliders never meet in trigger events; all others do.
    std::vector<std::array<std::string, 2>> ignoredCollisions;
    // The side of a broadphase cell in world units: about the size of the usual query.
    float cellSize = 4.0f;

    template <class V>
    void Visit(V& v) {
        v("layers", layers);
        v("ignoredCollisions", ignoredCollisions);
        v("cellSize", cellSize);
    }
};

}  // namespace engine
