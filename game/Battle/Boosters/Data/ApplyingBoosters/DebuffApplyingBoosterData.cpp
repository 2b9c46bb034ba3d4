/*
 * Describes a debuff aura by filling its localized template with the effects' text and the range
 * factor, and links the effects it refers to.
 */
#include "game/Battle/Boosters/Data/ApplyingBoosters/DebuffApplyingBoosterData.h"

#include <array>

#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"

namespace game {

std::string DebuffApplyingBoosterData::GetFormattedInfoForLevel(float,
                                                                ILocalizationManager& localization) const {
    // The caller's level is ignored: effects are described at level 1, so an entry with 3 stacks
    // reads as 1 x 3 = 3.
    const std::string effects = DescribeEffects(Effects, 1, localization);
    const std::string key = FormattedInfoLocalizationKey();
    const std::array<FormatArg, 2> values{FormatArg(effects), FormatArg(RangeBasedOnPlayerRange)};
    return LocalizationExtensions::FormatLocalized(key, localization.Localize(key), values);
}

void DebuffApplyingBoosterData::LinkReferences(IDefinitionsProvider& definitions) {
    BoosterEffectData::LinkReferences(definitions);
    for (EffectToApply& entry : Effects) entry.Link(definitions, Id(), "Effects");
}

}  // namespace game
