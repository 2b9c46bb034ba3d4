/*
 * Describes boosters that are tied to a band of health fractions. The bounds of the band choose
 * one of three wordings, which is then filled with the bounds and the effects, and a usage limit
 * is added when there is one.
 */
#include "game/Battle/Boosters/Data/HealthBoosters/HealthDependentBoosterData.h"

#include <array>

#include "engine/math/Math.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"

namespace game {

HealthBoosterFormat HealthDependentBoosterData::FormatType() const {
    // The lower bound is tested first, so a band from 0 to 1 counts as NotMoreThan. A band from
    // 0.3 to 1 gives MoreThan, and one from 0.2 to 0.5 gives Between.
    if (engine::Approximately(MinExclusive, 0)) return HealthBoosterFormat::NotMoreThan;
    if (engine::Approximately(MaxInclusive, 1)) return HealthBoosterFormat::MoreThan;
    return HealthBoosterFormat::Between;
}

std::string HealthDependentBoosterData::GetFormattedInfoForLevel(float,
                                                                 ILocalizationManager& localization) const {
    const std::string effects = DescribeEffects(AppliedBoosters, 1, localization);
    const std::string key = LocalizationExtensions::GetLocalizationKey(FormatType());
    // All three wordings receive the same slots, including a bound they may not need: 0.2 to 0.5
    // passes 20, 50 and the effects.
    const std::array<FormatArg, 3> values{FormatArg(MinExclusive * 100.0f), FormatArg(MaxInclusive * 100.0f),
                                          FormatArg(effects)};
    std::string text = LocalizationExtensions::FormatLocalized(key, localization.Localize(key), values);
    if (Usages >= 1) {
        const std::array<FormatArg, 1> usages{FormatArg(Usages)};
        text += ". ";
        text += LocalizationExtensions::FormatLocalized(UsagesLocalizationKey,
                                                        localization.Localize(UsagesLocalizationKey), usages);
    }
    return text;
}

}  // namespace game
