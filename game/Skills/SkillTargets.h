#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace game {

class EnemiesContainer;
class Unit;

// The enemies of the player that the area skills reach.
class SkillTargets {
public:
    // The player's enemies whose ground distance (x and z) from `centre` is at most `radius`, collected
    // first so that a hit that kills one cannot disturb the walk. Empty without a container.
    static std::vector<Unit*> InRange(EnemiesContainer* enemies, const engine::Vector3& centre, float radius);
    // Every enemy of the player.
    static std::vector<Unit*> All(EnemiesContainer* enemies);
    static bool Within(const engine::Vector3& a, const engine::Vector3& b, float radius) {
        const float dx = a.x - b.x;
        const float dz = a.z - b.z;
        return dx * dx + dz * dz <= radius * radius;
    }
};

}  // namespace game
