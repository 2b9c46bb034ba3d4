/*
 * Describes the heal by its total share of health and its length; the level is ignored, so the
 * text is the same at any level.
 */
#include "game/Battle/Boosters/Data/HealthBoosters/HealOverTimeBoosterData.h"

#include <array>

#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"

namespace game {

std::string HealOverTimeBoosterData::GetFormattedInfoForLevel(float,
                                                              ILocalizationManager& localization) const {
    const std::string key = FormattedInfoLocalizationKey();
    // Slot 0 is a bare number: 0.25 gives 25, without a percent sign.
    const std::array<FormatArg, 2> values{FormatArg(MaxHpPercentage * 100.0f), FormatArg(Duration)};
    return LocalizationExtensions::FormatLocalized(key, localization.Localize(key), values);
}

}  // namespace game
