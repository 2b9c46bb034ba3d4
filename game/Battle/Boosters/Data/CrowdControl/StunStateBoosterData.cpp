/*
 * Supplies the stun's name and description from two fixed localisation keys, so all stun
 * definitions share the same wording whatever their id.
 */
#include "game/Battle/Boosters/Data/CrowdControl/StunStateBoosterData.h"

#include <array>

#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"

namespace game {

std::string StunStateBoosterData::GetDefaultEffectName(ILocalizationManager& localization) const {
    return localization.Localize("StunStateBoosterData_EffectName");
}

// The level is ignored: a stun reads the same at any level, and Duration alone fills the pattern.
std::string StunStateBoosterData::GetFormattedInfoForLevel(float, ILocalizationManager& localization) const {
    constexpr std::string_view key = "StunStateBoosterData_FormatDesc";
    const std::array<FormatArg, 1> values{FormatArg(Duration)};
    return LocalizationExtensions::FormatLocalized(key, localization.Localize(key), values);
}

}  // namespace game
