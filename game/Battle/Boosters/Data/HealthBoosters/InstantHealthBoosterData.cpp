/*
 * Fills the heal's localized pattern with one number, its share in percent at the given level.
 */
#include "game/Battle/Boosters/Data/HealthBoosters/InstantHealthBoosterData.h"

#include <array>

#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"

namespace game {

std::string InstantHealthChangePctBoosterData::GetFormattedInfoForLevel(
    float level, ILocalizationManager& localization) const {
    const std::string key = FormattedInfoLocalizationKey();
    // The default instantCount of 0.5 gives 50 at level 1 and 0.5 x 2 x 100 = 100 at level 2.
    const std::array<FormatArg, 1> values{FormatArg(instantCount * level * 100.0f)};
    return LocalizationExtensions::FormatLocalized(key, localization.Localize(key), values);
}

}  // namespace game
