/*
 * Describes the ring of damage areas by its count and its damage factor; the level plays no part.
 */
#include "game/Battle/Boosters/Data/Spawning/SpawnBoosterData.h"

#include <array>

#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"

namespace game {

std::string MultiSpawnDamageAreaBoosterData::GetFormattedInfoForLevel(
    float level, ILocalizationManager& localization) const {
    (void)level;
    const std::string key = FormattedInfoLocalizationKey();
    std::string text;
    // Without a pattern the description is empty, and nothing is formatted.
    if (!localization.TryLocalize(key, text)) return {};
    // At most two decimals are kept: a factor of 1.5 becomes "150%", 0.125 becomes "12.5%".
    const std::string damage = StringFormat::Format("{0:0.##}%", {FormatArg(DamageModifier * 100.0f)});
    const std::array<FormatArg, 2> values{FormatArg(AreasCount), FormatArg(damage)};
    return LocalizationExtensions::FormatLocalized(key, text, values);
}

}  // namespace game
