#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/Core/App/Definitions/IDefinition.h"

namespace game {

// The battle settings.
class BattleGlobals final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.BattleGlobals";

    // Seconds of unscaled time between two rate-limited hit effects of one unit.
    float minimalIntervalBetweenHitEffects = 0.33f;
    // Seconds between two hits the player character accepts.
    float playerHurtInterval = 0.25f;
    // Seconds a still valid target is kept before another replaces it.
    float updateTargetInterval = 1;
    // Lower bound of the minimum attack range of target searches.
    float minimumMinAttackRange = 0;
    // Multiplier of move and rotation speeds.
    float moveActionSpeedMultiplier = 7;
    // Played when a level is finished; empty for none.
    std::string killAllMonstersAudioClip;
    // Multiplier offered on the world boss's automatic reward screen.
    std::int32_t bonusResourceMultiplier = 2;

    template <class V>
    void Visit(V& v) {
        v("minimalIntervalBetweenHitEffects", minimalIntervalBetweenHitEffects);
        v("playerHurtInterval", playerHurtInterval);
        v("updateTargetInterval", updateTargetInterval);
        v("minimumMinAttackRange", minimumMinAttackRange);
        v("moveActionSpeedMultiplier", moveActionSpeedMultiplier);
        v("killAllMonstersAudioClip", killAllMonstersAudioClip);
        v("bonusResourceMultiplier", bonusResourceMultiplier);
    }
};

}  // namespace game
