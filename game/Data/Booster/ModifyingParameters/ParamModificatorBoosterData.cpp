/*
 * Builds the player-facing text of a stat modifier. A pattern found under the specific key takes
 * only the value text; otherwise a generic pattern is chosen by whether weapons, the source item
 * or conditions apply, and it takes four values. Both paths share the value text and end with the
 * duration.
 */
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"

#include <array>

#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorExtensions.h"
#include "game/Data/Units/Faction.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

std::string ParamModificatorBoosterData::GetValueText(float level) const {
    // The number is already scaled before the sign is added: a percentage value of 0.25 at level 2
    // gives 0.25 x 2 x 100 = 50, then the percent sign.
    return FormatExtensions::AddPctSign(FormatExtensions::FixedStyleFloat(GetValue(level)), AddPctSign());
}

std::string ParamModificatorBoosterData::DescriptionName(ILocalizationManager& localization) const {
    std::string name = LocalizationExtensions::Localize(parameterType, localization);
    if (applyToEnemies) name += " (" + LocalizationExtensions::Localize(Faction::Enemy, localization) + ")";
    return name;
}

std::string ParamModificatorBoosterData::GetFormattedInfoForLevel(float level,
                                                                  ILocalizationManager& localization) const {
    const std::string valueText = GetValueText(level);
    const std::string key =
        OverrideDisplayInfo.Enabled() ? OverrideDisplayInfo.Value() : FormattedInfoLocalizationKey();
    std::string pattern;
    std::string result;
    // A missing key is an expected case that selects the generic pattern, hence the Try form.
    if (localization.TryLocalize(key, pattern)) {
        const std::array<FormatArg, 1> values{FormatArg(valueText)};
        result = LocalizationExtensions::FormatLocalized(key, pattern, values);
    } else {
        // Only the selection Some names weapons; any other selection leaves the weapons text
        // empty.
        const bool hasWeapons = _equipmentBoosterEffect.ApplyToWeapons == WeaponSelectionType::Some;
        const std::string weapons = hasWeapons ? LocalizeWeapons(localization) : std::string();
        // Listed weapons take precedence, so the source item is mentioned only when there is no
        // list.
        const bool thisItem = !hasWeapons && _equipmentBoosterEffect.OnlyApplyToSource;
        const bool hasConditions = !applyConditions.empty();
        const std::string conditions = hasConditions ? LocalizeConditions(localization) : std::string();
        const std::string name = DescriptionName(localization);
        const ParamModificatorFormat format =
            ParamModificatorExtensions::GetFormatTypeWithValue(hasWeapons, thisItem, hasConditions);
        const std::string formatKey = LocalizationExtensions::GetLocalizationKey(format);
        // All four values are passed whatever the pattern, so their order must match the
        // placeholders of patterns 0 to 5.
        const std::array<FormatArg, 4> values{FormatArg(valueText), FormatArg(name), FormatArg(weapons),
                                              FormatArg(conditions)};
        result = LocalizationExtensions::FormatLocalized(formatKey, localization.Localize(formatKey), values);
    }
    TryLocalizeDuration(localization, result);
    return result;
}

}  // namespace game
