/*
 * Fills the pattern under the effect's own description key with the joined descriptions of its
 * boosters, each at its stacks times the level.
 */
#include "game/Data/Booster/EventBoosters/EventBoosterData.h"

#include <array>

#include "game/Core/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/Localization/LocalizationExtensions.h"

namespace game {

std::string AfterWavePassedBoosterData::GetFormattedInfoForLevel(float level,
                                                                 ILocalizationManager& localization) const {
    std::string effects;
    for (const EffectToApply& entry : Boosters) {
        // Skipping before the separator is added keeps an entry without a definition from leaving
        // a stray comma.
        if (!entry.Effect) continue;
        if (!effects.empty()) effects += ", ";
        effects +=
            entry.Effect->GetLocalizedInfoForLevel(static_cast<float>(entry.Stacks) * level, localization);
    }
    // There is no shared default pattern here, so each definition relies on its own key.
    const std::string key = FormattedInfoLocalizationKey();
    const std::array<FormatArg, 1> values{FormatArg(effects)};
    return LocalizationExtensions::FormatLocalized(key, localization.Localize(key), values);
}

}  // namespace game
