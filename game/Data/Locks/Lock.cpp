#include "game/Data/Locks/Lock.h"

#include <array>

#include "game/Core/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/Localization/LocalizationExtensions.h"

namespace game {

std::string Lock::Localize(ILocalizationManager& localization) const {
    return localization.Localize(DescLocalizationKey());
}

std::string ByCompletedWavesLock::Localize(ILocalizationManager& localization) const {
    constexpr std::string_view key = "WaveLock";
    const std::int32_t lastWave = Wave - 1;
    const std::array<FormatArg, 1> values{FormatArg(lastWave)};
    return LocalizationExtensions::FormatLocalized(key, localization.Localize(key), values);
}

}  // namespace game
