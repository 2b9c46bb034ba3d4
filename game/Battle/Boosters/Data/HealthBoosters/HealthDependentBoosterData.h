#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/serialization/EnumNames.h"
#include "game/Data/Booster/Abstractions/ApplicatorBoosterData.h"

namespace game {

// The description pattern of a health band ("HealthBoosterFormat_<member>").
enum class HealthBoosterFormat : std::int32_t { MoreThan = 0, NotMoreThan = 1, Between = 2 };
ENGINE_ENUM_NAMES(HealthBoosterFormat, MoreThan, NotMoreThan, Between)

// Applies its boosters while the unit's health lies in (MinExclusive, MaxInclusive] of its maximum, at
// most Usages times (negative: without limit).
class HealthDependentBoosterData final : public ApplicatorBoosterData {
public:
    static constexpr std::string_view TypeName = "Data.Booster.HealthBoosters.HealthDependentBoosterData";
    static constexpr std::string_view UsagesLocalizationKey = "HealthDependentBooster_Usages";

    std::int32_t Usages = -1;
    float MinExclusive = 0;
    float MaxInclusive = 1;

    bool InRange(float fraction) const { return MinExclusive < fraction && fraction <= MaxInclusive; }
    // NotMoreThan for a band from 0, MoreThan for one up to 1, Between otherwise.
    HealthBoosterFormat FormatType() const;
    // The band's pattern with both bounds in percent and the applied effects' descriptions; the usages
    // follow when there are any.
    std::string GetFormattedInfoForLevel(float level, ILocalizationManager& localization) const override;

    template <class V>
    void Visit(V& v) {
        ApplicatorBoosterData::Visit(v);
        v("Usages", Usages);
        v("MinExclusive", MinExclusive);
        v("MaxInclusive", MaxInclusive);
    }
};

}  // namespace game
