#pragma once

#include <string_view>

#include "game/Core/Definitions/IDefinition.h"

namespace game {

// The battle settings.
class BattleGlobals final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.BattleGlobals";

    // Seconds of unscaled time between two rate-limited hit effects of one unit.
    float minimalIntervalBetweenHitEffects = 0.1f;
    // Seconds between two hits the player character accepts.
    float playerHurtInterval = 0.5f;

    template <class V>
    void Visit(V& v) {
        v("minimalIntervalBetweenHitEffects", minimalIntervalBetweenHitEffects);
        v("playerHurtInterval", playerHurtInterval);
    }
};

}  // namespace game
