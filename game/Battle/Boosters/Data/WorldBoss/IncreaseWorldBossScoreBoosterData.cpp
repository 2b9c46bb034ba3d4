/*
 * Fills the localized patterns of the two world-boss boosters with their configured numbers; the
 * level is ignored, so the text is the same at each level.
 */
#include "game/Battle/Boosters/Data/WorldBoss/IncreaseWorldBossScoreBoosterData.h"
#include "game/Battle/Boosters/Data/WorldBoss/WorldBossEarlyFinishBoosterData.h"

#include <array>

#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"

namespace game {

std::string IncreaseWorldBossScoreBoosterData::GetFormattedInfoForLevel(
    float, ILocalizationManager& localization) const {
    const std::string key = FormattedInfoLocalizationKey();
    // A multiplier of 0.05 with a delay of 10 puts 5 and 10 into the pattern.
    const std::array<FormatArg, 2> values{FormatArg(PointsMultiplier * 100.0f), FormatArg(TickDelay)};
    return LocalizationExtensions::FormatLocalized(key, localization.Localize(key), values);
}

std::string WorldBossEarlyFinishBoosterData::GetFormattedInfoForLevel(
    float, ILocalizationManager& localization) const {
    const std::string key = FormattedInfoLocalizationKey();
    // A multiplier of 1.5 is shown as 1.5, without the factor 100 used above.
    const std::array<FormatArg, 1> values{FormatArg(ScoreMultiplier)};
    return LocalizationExtensions::FormatLocalized(key, localization.Localize(key), values);
}

}  // namespace game
