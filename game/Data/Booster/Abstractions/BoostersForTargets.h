#pragma once

#include <cstdint>
#include <vector>

#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Definitions/DefinitionReference.h"

namespace game {

class BoosterEffectData;

// Who receives the boosters of a BoostersForTargets.
enum class BoosterTarget : std::int32_t {
    Player = 0,
    EnemiesInRadius = 1,
    RandomEnemies = 2,
    AttackTarget = 3
};
ENGINE_ENUM_NAMES(BoosterTarget, Player, EnemiesInRadius, RandomEnemies, AttackTarget)

// Boosters with the rule that picks their receivers; embedded in other definitions.
struct BoostersForTargets {
    std::vector<DefinitionReference<BoosterEffectData>> boosters;
    BoosterTarget target = BoosterTarget::Player;
    // The radius for EnemiesInRadius, the number of enemies (truncated) for RandomEnemies.
    float targetVariable = 0;

    template <class V>
    void Visit(V& v) {
        v("boosters", boosters);
        v("target", target);
        v("targetVariable", targetVariable);
    }
};

}  // namespace game
