#pragma once

#include <string>
#include <string_view>

#include "game/Data/Booster/Abstractions/BoosterEffectData.h"

namespace game {

// Ends a world-boss battle at once as a win, the score multiplied first.
class WorldBossEarlyFinishBoosterData final : public BoosterEffectData {
public:
    static constexpr std::string_view TypeName = "Data.Booster.WorldBoss.WorldBossEarlyFinishBoosterData";

    float ScoreMultiplier = 1;

    // The "_FormatDesc" text with the multiplier as it is (not a percentage).
    std::string GetFormattedInfoForLevel(float level, ILocalizationManager& localization) const override;

    template <class V>
    void Visit(V& v) {
        BoosterEffectData::Visit(v);
        v("ScoreMultiplier", ScoreMultiplier);
    }
};

}  // namespace game
