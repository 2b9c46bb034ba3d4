#pragma once

#include <string>
#include <string_view>

#include "game/Battle/Boosters/Data/ConfigurableBoosters/ConfigurableBoosterData.h"
#include "game/Data/Booster/ModifyingParameters/ModificatorType.h"

namespace game {

// Damage over time whose per-stack strength the hit that applied it sets.
class DotConfigurableBoosterData : public ConfigurableBoosterData {
public:
    static constexpr std::string_view TypeName =
        "Data.Booster.ConfigurableBoosters.DotConfigurableBoosterData";

    game::ModificatorType ModificatorType = game::ModificatorType::Abs;
    float Modificator = 0;
    // Seconds between damage ticks.
    float TickDelay = 0;
    // The per-stack damage goes through the caster's damage modifiers.
    bool AffectedByBuffs = true;
    std::string EffectNameKey;
    // Empty: Id + "_PerStackFormat".
    std::string EffectFormatDescKey;

    bool IsPercentage() const { return ModificatorType != game::ModificatorType::Abs; }
    // Modificator × level, × 100 for a percentage kind.
    float GetValue(float level) const { return Modificator * level * GetValueModifier(); }
    float GetValueModifier() const { return IsPercentage() ? 100.0f : 1.0f; }
    // The text of EffectNameKey; empty without it.
    std::string GetDefaultEffectName(ILocalizationManager& localization) const override;
    // The pattern with the signed value (and "%") and the tick delay, both in the accent style.
    std::string GetFormattedInfoForLevel(float level, ILocalizationManager& localization) const override;

    template <class V>
    void Visit(V& v) {
        ConfigurableBoosterData::Visit(v);
        v("ModificatorType", ModificatorType);
        v("Modificator", Modificator);
        v("TickDelay", TickDelay);
        v("AffectedByBuffs", AffectedByBuffs);
        v("EffectNameKey", EffectNameKey);
        v("EffectFormatDescKey", EffectFormatDescKey);
    }
};

}  // namespace game
