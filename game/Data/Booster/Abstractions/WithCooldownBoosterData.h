#pragma once

#include <string>
#include <string_view>

#include "game/Data/Booster/Abstractions/ApplicatorBoosterData.h"

namespace game {

// The definition of an applicator whose re-application waits for a cooldown that runs while none of
// its applied effects is active.
class WithCooldownBoosterData : public ApplicatorBoosterData {
public:
    // Seconds.
    float Cooldown = 0;

    // The key of the description pattern used when the definition has no "_FormatDesc" text.
    virtual std::string_view DefaultFormattedInfoLocalizationKey() const {
        return "WithCooldownBoosterData_FormatDesc";
    }
    // The pattern filled with the applied boosters' descriptions (each at level x its stacks, joined by
    // ", ") and the cooldown.
    std::string GetFormattedInfoForLevel(float level, ILocalizationManager& localization) const override;
    // The applied boosters' names joined by ", ".
    std::string GetDefaultEffectName(ILocalizationManager& localization) const override;

    template <class V>
    void Visit(V& v) {
        ApplicatorBoosterData::Visit(v);
        v("Cooldown", Cooldown);
    }
};

// Re-applies its boosters each time all of them have ended and the cooldown has passed; acts only in
// battle scenes.
class IntervalBoosterData final : public WithCooldownBoosterData {
public:
    static constexpr std::string_view TypeName = "Data.Booster.Abstractions.IntervalBoosterData";

    std::string_view DefaultFormattedInfoLocalizationKey() const override {
        return "IntervalBoosterData_FormatDesc";
    }
};

// Applies its boosters once, then blocks a new application until the cooldown after they ended.
class CooldownWrapperBoosterData final : public WithCooldownBoosterData {
public:
    static constexpr std::string_view TypeName = "Data.Booster.Abstractions.CooldownWrapperBoosterData";
};

}  // namespace game
