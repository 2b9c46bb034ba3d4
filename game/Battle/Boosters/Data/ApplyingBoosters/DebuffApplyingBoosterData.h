#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Idle/Rarity/EffectToApply.h"

namespace game {

// An aura around its unit, sized from the player's longest weapon range: enemies inside it carry its
// effects and lose them when they leave.
class DebuffApplyingBoosterData final : public BoosterEffectData {
public:
    static constexpr std::string_view TypeName = "Data.Booster.ApplyingBoosters.DebuffApplyingBoosterData";

    // Seconds; 0 or less: no time limit.
    float Duration = 0;
    // The aura's radius as a factor of the player's longest base attack distance.
    float RangeBasedOnPlayerRange = 1;
    std::vector<EffectToApply> Effects;
    // The template shown on the unit while the aura lasts; none when empty.
    std::string Vfx;

    // The "_FormatDesc" text with the effects' descriptions at their stacks and the range factor.
    std::string GetFormattedInfoForLevel(float level, ILocalizationManager& localization) const override;
    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        BoosterEffectData::Visit(v);
        v("Duration", Duration);
        v("RangeBasedOnPlayerRange", RangeBasedOnPlayerRange);
        v("Effects", Effects);
        v("Vfx", Vfx);
    }
};

}  // namespace game
