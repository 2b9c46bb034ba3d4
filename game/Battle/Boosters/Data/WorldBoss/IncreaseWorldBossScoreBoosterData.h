#pragma once

#include <string>
#include <string_view>

#include "game/Data/Booster/Abstractions/BoosterEffectData.h"

namespace game {

// Raises the world-boss score by a share of itself every TickDelay seconds.
class IncreaseWorldBossScoreBoosterData final : public BoosterEffectData {
public:
    static constexpr std::string_view TypeName = "Data.Booster.WorldBoss.IncreaseWorldBossScoreBoosterData";

    float TickDelay = 1;
    float PointsMultiplier = 0;

    // The "_FormatDesc" text with PointsMultiplier x 100 and the delay.
    std::string GetFormattedInfoForLevel(float level, ILocalizationManager& localization) const override;

    template <class V>
    void Visit(V& v) {
        BoosterEffectData::Visit(v);
        v("TickDelay", TickDelay);
        v("PointsMultiplier", PointsMultiplier);
    }
};

}  // namespace game
