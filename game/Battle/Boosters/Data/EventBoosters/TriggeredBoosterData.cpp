/*
 * Builds the texts of three boosters that react to an event: a revival, a hit with a cooldown, and
 * the use of a skill. The last two describe the boosters they apply through DescribeEffects and
 * place the result in a fixed localised pattern. The revival instead prefers a pattern of its own
 * definition and falls back to a shared one.
 */
#include "game/Battle/Boosters/Data/EventBoosters/TriggeredBoosterData.h"

#include <array>

#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"

namespace game {

namespace {

// Keeps at most two decimals and drops trailing zeros: 0.5 gives "50%", 0.125 gives "12.5%".
std::string Percent(float fraction) {
    return StringFormat::Format("{0:0.##}%", {FormatArg(fraction * 100.0f)});
}

std::string JoinedNames(const std::vector<EffectToApply>& entries, ILocalizationManager& localization) {
    std::string names;
    for (const EffectToApply& entry : entries) {
        if (!entry.Effect) continue;
        // The separator depends on the text gathered so far, not on the index, so skipped entries
        // at the front leave no leading comma.
        if (!names.empty()) names += ", ";
        names += entry.Effect->GetLocalizedEffectName(localization);
    }
    return names;
}

}  // namespace

std::string AutoReviveBoosterData::GetDefaultEffectName(ILocalizationManager& localization) const {
    return localization.Localize(EffectNameKey);
}

std::string AutoReviveBoosterData::GetFormattedInfoForLevel(float, ILocalizationManager& localization) const {
    std::string key = FormattedInfoLocalizationKey();
    std::string pattern;
    // A missing text and an empty one both lead to the default. Key and pattern are replaced
    // together, because FormatLocalized below takes them as a matching pair.
    if (!localization.TryLocalize(key, pattern) || pattern.empty()) {
        key = std::string(DefaultFormat);
        pattern = localization.Localize(DefaultFormat);
    }
    // FormatArg keeps a view: the texts it formats must outlive it.
    const std::string percent = Percent(HpPercentAfterRevival);
    const std::array<FormatArg, 1> share{FormatArg(percent)};
    std::string text = LocalizationExtensions::FormatLocalized(key, pattern, share);
    // With Usages at 0 or less the usage text is left out and the description ends after the
    // health share.
    if (Usages >= 1) {
        const std::array<FormatArg, 1> usages{FormatArg(Usages)};
        text += LocalizationExtensions::FormatLocalized(UsagesKey, localization.Localize(UsagesKey), usages);
    }
    return text;
}

std::string OnHitWithCooldownBoosterData::GetFormattedInfoForLevel(float level,
                                                                   ILocalizationManager& localization) const {
    const std::string effects = DescribeEffects(AppliedBoosters, level, localization);
    if (Chance >= 1) {
        const std::array<FormatArg, 2> values{FormatArg(effects), FormatArg(Cooldown)};
        return LocalizationExtensions::FormatLocalized(DefaultFormat, localization.Localize(DefaultFormat),
                                                       values);
    }
    const std::string chance = Percent(Chance);
    // The chance goes between the effects and the cooldown, so the cooldown is slot 2 here but
    // slot 1 in the pattern without a chance. Translations of the two patterns are not
    // interchangeable.
    const std::array<FormatArg, 3> values{FormatArg(effects), FormatArg(chance), FormatArg(Cooldown)};
    return LocalizationExtensions::FormatLocalized(DefaultFormatWithChance,
                                                   localization.Localize(DefaultFormatWithChance), values);
}

std::string OnSkillUsedBoosterData::GetDefaultEffectName(ILocalizationManager& localization) const {
    return JoinedNames(AppliedBoosters, localization);
}

std::string OnSkillUsedBoosterData::GetFormattedInfoForLevel(float level,
                                                             ILocalizationManager& localization) const {
    const std::string effects = DescribeEffects(AppliedBoosters, level, localization);
    const std::array<FormatArg, 1> values{FormatArg(effects)};
    return LocalizationExtensions::FormatLocalized(DefaultFormat, localization.Localize(DefaultFormat),
                                                   values);
}

void OnSkillUsedBoosterData::LinkReferences(IDefinitionsProvider& definitions) {
    BoosterEffectData::LinkReferences(definitions);
    Skill.Link(definitions, Id(), "Skill");
    // The name list skips entries whose effect is null, so names are complete only after linking.
    for (EffectToApply& entry : AppliedBoosters) entry.Link(definitions, Id(), "AppliedBoosters");
}

}  // namespace game
