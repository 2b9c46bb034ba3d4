/*
 * Fills the wave lock's text for the player with a number one below the configured wave.
 */
#include "game/Data/Locks/ByCompletedWavesLock.h"

#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

std::string ByCompletedWavesLock::Localize(ILocalizationManager& localizationManager) const {
    static constexpr std::string_view Key = "WaveLock";
    // With Wave at 10, the text receives 9.
    const FormatArg values[] = {Wave - 1};
    return LocalizationExtensions::FormatLocalized(Key, localizationManager.Localize(Key), values);
}

}  // namespace game
