/*
 * Builds the display name and the per-level description from the linked modifier, filling a
 * localised pattern with the modifier's value text. A null modifier is tolerated in both: the name
 * comes back empty, and the pattern is still formatted, with an empty value.
 */
#include "game/Battle/Boosters/Data/ConfigurableBoosters/ParamModificatorConfigurableBoosterData.h"

#include <array>

#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

std::string ParamModificatorConfigurableBoosterData::GetDefaultEffectName(
    ILocalizationManager& localization) const {
    const ParamModificatorBoosterData* modifier = ParamModificator.Get();
    return modifier ? modifier->GetLocalizedEffectName(localization) : std::string();
}

std::string ParamModificatorConfigurableBoosterData::GetFormattedInfoForLevel(
    float level, ILocalizationManager& localization) const {
    // Only the presence of the optional is tested, so an override set to an empty string still
    // replaces the default key.
    const std::string key =
        _overridePerStackFormat ? *_overridePerStackFormat : PerStackEffectLocalizationKey();
    const ParamModificatorBoosterData* modifier = ParamModificator.Get();
    const std::string value = modifier ? modifier->GetValueText(level) : std::string();
    // FormatArg keeps a view: the styled text must outlive the formatting.
    const std::string styled = FormatExtensions::Style(FormatArg(value), "Accent");
    const std::array<FormatArg, 1> values{FormatArg(styled)};
    return LocalizationExtensions::FormatLocalized(key, localization.Localize(key), values);
}

}  // namespace game
