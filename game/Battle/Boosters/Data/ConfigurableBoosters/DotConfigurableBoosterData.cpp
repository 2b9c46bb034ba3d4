/*
 * Produces the name and the per-level description of a damage-over-time style effect, with the
 * value and the tick delay highlighted in the text.
 */
#include "game/Battle/Boosters/Data/ConfigurableBoosters/DotConfigurableBoosterData.h"

#include <array>

#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"
#include "game/Utils/Extensions/FormatExtensions.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

std::string DotConfigurableBoosterData::GetDefaultEffectName(ILocalizationManager& localization) const {
    std::string name;
    // A missing key and a key without a translation both give an empty name, so the raw key is not
    // shown.
    if (EffectNameKey.empty() || !localization.TryLocalize(EffectNameKey, name)) return std::string();
    return name;
}

std::string DotConfigurableBoosterData::GetFormattedInfoForLevel(float level,
                                                                 ILocalizationManager& localization) const {
    // The definition's own description key wins; the per-stack key is only the fallback.
    const std::string key =
        EffectFormatDescKey.empty() ? PerStackEffectLocalizationKey() : EffectFormatDescKey;
    const std::string value =
        FormatExtensions::AddPctSign(FormatExtensions::FixedStyleFloat(GetValue(level)), IsPercentage());
    // At most two decimals and no trailing zeros: 0.5 gives "0.5" and 2 gives "2".
    const std::string delay = StringFormat::Format("{0:0.##}", {FormatArg(TickDelay)});
    // FormatArg keeps a view: the styled texts must outlive the formatting.
    const std::string styledValue = FormatExtensions::Style(FormatArg(value), "Accent");
    const std::string styledDelay = FormatExtensions::Style(FormatArg(delay), "Accent");
    // Templates refer to the value as {0} and to the delay as {1}, so swapping these would swap
    // the numbers in the translated texts.
    const std::array<FormatArg, 2> values{FormatArg(styledValue), FormatArg(styledDelay)};
    return LocalizationExtensions::FormatLocalized(key, localization.Localize(key), values);
}

}  // namespace game
