/*
 * Builds the texts of an on-hit booster from the boosters it applies, and links those boosters.
 * The description has two patterns, with and without a chance, and Chance picks between them.
 */
#include "game/Battle/Boosters/Data/EventBoosters/OnHitBoosterData.h"

#include <array>

#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"

namespace game {

std::string OnHitBoosterData::GetDefaultEffectName(ILocalizationManager& localization) const {
    std::string names;
    for (const EffectToApply& entry : AppliedBoosters) {
        // An entry without an effect adds neither a name nor a separator: A, a null entry and B
        // give "A, B".
        if (!entry.Effect) continue;
        if (!names.empty()) names += ", ";
        names += entry.Effect->GetLocalizedEffectName(localization);
    }
    return names;
}

std::string OnHitBoosterData::GetFormattedInfoForLevel(float level,
                                                       ILocalizationManager& localization) const {
    const std::string effects = DescribeEffects(AppliedBoosters, level, localization);
    if (Chance >= 1) {
        const std::array<FormatArg, 1> values{FormatArg(effects)};
        return LocalizationExtensions::FormatLocalized(DefaultFormat, localization.Localize(DefaultFormat),
                                                       values);
    }
    // A Chance of 0.125 becomes "12.5%" and 0.25 becomes "25%". The percentage fills slot 0 here
    // and the effects move to slot 1, whereas the pattern without a chance has the effects in slot
    // 0.
    const std::string chance = StringFormat::Format("{0:0.##}%", {FormatArg(Chance * 100.0f)});
    const std::array<FormatArg, 2> values{FormatArg(chance), FormatArg(effects)};
    return LocalizationExtensions::FormatLocalized(DefaultFormatWithChance,
                                                   localization.Localize(DefaultFormatWithChance), values);
}

void OnHitBoosterData::LinkReferences(IDefinitionsProvider& definitions) {
    BoosterEffectData::LinkReferences(definitions);
    for (EffectToApply& entry : AppliedBoosters) entry.Link(definitions, Id(), "AppliedBoosters");
}

}  // namespace game
