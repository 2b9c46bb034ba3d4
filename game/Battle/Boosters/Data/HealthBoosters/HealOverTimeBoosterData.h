#pragma once

#include <string>
#include <string_view>

#include "game/Data/Booster/Abstractions/BoosterEffectData.h"

namespace game {

// Heals a share of the maximum health evenly over its duration.
class HealOverTimeBoosterData final : public BoosterEffectData {
public:
    static constexpr std::string_view TypeName = "Data.Booster.HealthBoosters.HealOverTimeBoosterData";

    // The fraction of the maximum health healed over the whole duration.
    float MaxHpPercentage = 0;
    // Seconds.
    float Duration = 0;
    std::string ActivateEffectTemplate;
    bool AffectedByBuffs = false;

    // The "_FormatDesc" text with MaxHpPercentage x 100 and the duration.
    std::string GetFormattedInfoForLevel(float level, ILocalizationManager& localization) const override;

    template <class V>
    void Visit(V& v) {
        BoosterEffectData::Visit(v);
        v("MaxHpPercentage", MaxHpPercentage);
        v("Duration", Duration);
        v("ActivateEffectTemplate", ActivateEffectTemplate);
        v("AffectedByBuffs", AffectedByBuffs);
    }
};

}  // namespace game
