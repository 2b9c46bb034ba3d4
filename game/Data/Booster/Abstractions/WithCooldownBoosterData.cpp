/*
 * Describes a cooldown applicator through the boosters it applies: the info text fills a pattern
 * with their descriptions and the cooldown, and the default name joins their names. The pattern
 * comes from the definition's own key if that has a text, else from a key that subclasses can
 * override.
 */
#include "game/Data/Booster/Abstractions/WithCooldownBoosterData.h"

#include <array>

#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"

namespace game {

std::string WithCooldownBoosterData::GetFormattedInfoForLevel(float level,
                                                              ILocalizationManager& localization) const {
    std::string key = FormattedInfoLocalizationKey();
    std::string format;
    if (!localization.TryLocalize(key, format)) {
        // The key changes along with the pattern, since FormatLocalized receives both and they
        // must belong together.
        key = std::string(DefaultFormattedInfoLocalizationKey());
        format = localization.Localize(key);
    }
    std::string effects;
    for (const EffectToApply& entry : AppliedBoosters) {
        const BoosterEffectData* effect = entry.Effect.Get();
        if (!effect) continue;
        if (!effects.empty()) effects += ", ";
        effects += effect->GetLocalizedInfoForLevel(level * static_cast<float>(entry.Stacks), localization);
    }
    // The order is part of the contract with the texts: effects are the first argument, the
    // cooldown the second.
    const std::array<FormatArg, 2> values{FormatArg(effects), FormatArg(Cooldown)};
    return LocalizationExtensions::FormatLocalized(key, format, values);
}

std::string WithCooldownBoosterData::GetDefaultEffectName(ILocalizationManager& localization) const {
    std::string names;
    for (const EffectToApply& entry : AppliedBoosters) {
        const BoosterEffectData* effect = entry.Effect.Get();
        if (!effect) continue;
        if (!names.empty()) names += ", ";
        names += effect->GetLocalizedEffectName(localization);
    }
    return names;
}

}  // namespace game
