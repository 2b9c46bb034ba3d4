#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/Core/FSM/Runtime/Abstractions/FSMStateData.h"

namespace game {

// Spawns minions from enemy templates and plain objects around the enemy.
class SpawnStateData : public FSMStateData {
public:
    static constexpr std::string_view TypeName = "Units.AI.StatesData.SpawnStateData";

    enum class Mode : std::int32_t {
        // At the nearest navigable point to a random point in a disc.
        Navmesh = 0,
        // At a random level spawn point in a radius.
        Spawnpoints = 1,
    };

    float RadiusToSpawn = 0;
    // Names of enemy templates.
    std::vector<std::string> ToSpawn;
    std::int32_t Count = 0;
    Mode SpawnMode = Mode::Navmesh;
    float RadiusToSpawnObjects = 0;
    // Names of object templates.
    std::vector<std::string> ToSpawnObjects;
    std::int32_t CountObjects = 0;

    template <class V>
    void Visit(V& v) {
        v("RadiusToSpawn", RadiusToSpawn);
        v("ToSpawn", ToSpawn);
        v("Count", Count);
        v("SpawnMode", SpawnMode);
        v("RadiusToSpawnObjects", RadiusToSpawnObjects);
        v("ToSpawnObjects", ToSpawnObjects);
        v("CountObjects", CountObjects);
    }
};

}  // namespace game
