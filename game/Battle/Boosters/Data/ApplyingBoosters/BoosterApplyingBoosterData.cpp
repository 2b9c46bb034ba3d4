/*
 * Builds the player-facing texts of a booster that applies other boosters, and links the
 * references those texts read. The description gathers up to four pieces of text, lets the
 * definition's settings pick a format, and fills that format's localized template. Both text
 * methods skip references that are not set.
 */
#include "game/Battle/Boosters/Data/ApplyingBoosters/BoosterApplyingBoosterData.h"

#include <array>

#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

std::string BoosterApplyingBoosterData::GetFormattedInfoForLevel(float,
                                                                 ILocalizationManager& localization) const {
    std::string effects;
    for (const DefinitionReference<BoosterEffectData>& applied : AppliedBoosters) {
        // The skip comes before the separator, so an unset reference leaves no stray comma: A,
        // unset, B gives "A, B".
        if (!applied) continue;
        if (!effects.empty()) effects += ", ";
        effects +=
            FormatExtensions::Style(FormatArg(applied->GetLocalizedEffectName(localization)), "Clickable");
    }
    const std::string trigger = LocalizationExtensions::Localize(Trigger, localization);
    std::string weapons;
    for (WeaponType type : WeaponTypes) {
        if (!weapons.empty()) weapons += ", ";
        weapons += LocalizationExtensions::Localize(type, localization);
    }
    const bool hasConditions = !applyConditions.empty();
    const std::string conditions = hasConditions ? LocalizeConditions(localization) : std::string();
    // A weapon list takes precedence over OnlyApplyToSource: with one weapon listed and
    // OnlyApplyToSource true, the last two flags before the conditions are true and false.
    const ApplyingBoosterFormat format = ApplyingBoosterExtensions::GetFormatType(
        Target, Trigger, !WeaponTypes.empty(), WeaponTypes.empty() && OnlyApplyToSource, hasConditions);
    const std::string key = LocalizationExtensions::GetLocalizationKey(format);
    // The order fixes the placeholder numbers, {0} effects to {3} conditions. Empty texts keep
    // their place so the numbers never shift, and the arguments are views, so the strings must
    // stay named locals until the formatting is done.
    const std::array<FormatArg, 4> values{FormatArg(effects), FormatArg(trigger), FormatArg(weapons),
                                          FormatArg(conditions)};
    return LocalizationExtensions::FormatLocalized(key, localization.Localize(key), values);
}

// Unlike in the description, the names are joined plain, without the "Clickable" style.
std::string BoosterApplyingBoosterData::GetDefaultEffectName(ILocalizationManager& localization) const {
    std::string names;
    for (const DefinitionReference<BoosterEffectData>& applied : AppliedBoosters) {
        if (!applied) continue;
        if (!names.empty()) names += ", ";
        names += applied->GetLocalizedEffectName(localization);
    }
    return names;
}

void BoosterApplyingBoosterData::LinkReferences(IDefinitionsProvider& definitions) {
    BoosterEffectData::LinkReferences(definitions);
    for (DefinitionReference<BoosterEffectData>& applied : AppliedBoosters)
        applied.Link(definitions, Id(), "AppliedBoosters");
}

}  // namespace game
