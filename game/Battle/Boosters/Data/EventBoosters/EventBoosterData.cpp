/*
 * Describes the after-wave booster by first turning its list of boosters into one text, then
 * placing that text in the booster's own localised pattern.
 */
#include "game/Battle/Boosters/Data/EventBoosters/EventBoosterData.h"

#include <array>

#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"

namespace game {

std::string AfterWavePassedBoosterData::GetFormattedInfoForLevel(float level,
                                                                 ILocalizationManager& localization) const {
    // The level is passed down here and nowhere else, so it affects the nested descriptions only.
    const std::string effects = DescribeEffects(Boosters, level, localization);
    const std::string key = FormattedInfoLocalizationKey();
    const std::array<FormatArg, 1> values{FormatArg(effects)};
    return LocalizationExtensions::FormatLocalized(key, localization.Localize(key), values);
}

}  // namespace game
