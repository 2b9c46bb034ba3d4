#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "game/Utils/VectorUtils.h"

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
        return VectorUtils::FastXZSqrDist(a, b) <= radius * radius;
    }
};

}  // namespace game
