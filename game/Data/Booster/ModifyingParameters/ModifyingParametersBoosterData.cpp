/*
 * Turns a parameter modifier's kind, display override and duration into the scale, percent sign
 * and text pieces that descriptions are built from. The scale depends on modificationType alone,
 * while the percent sign can also come from _displayAs or the parameter, so the two are decided
 * separately. The weapons text is empty here and is filled in by overrides.
 */
#include "game/Data/Booster/ModifyingParameters/ModifyingParametersBoosterData.h"

#include <array>

#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"
#include "game/Data/Booster/ModifyingParameters/ParamUtils.h"

namespace game {

float ModifyingParametersBoosterData::GetValueModifier() const {
    return ParamUtils::GetValueModifier(modificationType);
}

bool ModifyingParametersBoosterData::DisplayAsPtc() const {
    return _displayAs.Enabled() && ParamUtils::IsPct(_displayAs.Value());
}

bool ModifyingParametersBoosterData::AddPctSign() const {
    // The sign does not imply scaling: an Abs CriticalHitChance of 5 at level 1 keeps the factor 1
    // and reads as 5 with a percent sign.
    return DisplayAsPtc() || ParamUtils::IsPct(modificationType) ||
           parameterType == ParamType::CriticalHitChance;
}

std::string ModifyingParametersBoosterData::GetDefaultEffectName(ILocalizationManager& localization) const {
    if (OverrideDisplayParamType.Enabled()) return localization.Localize(OverrideDisplayParamType.Value());
    return LocalizationExtensions::Localize(parameterType, localization);
}

std::pair<std::string, std::string> ModifyingParametersBoosterData::GetDescription(
    ILocalizationManager& localization, std::string* builder) const {
    // Runs before LocalizeConditions because both receive the same builder.
    std::string weapons = LocalizeWeapons(localization, builder);
    return {std::move(weapons), LocalizeConditions(localization, builder)};
}

std::string ModifyingParametersBoosterData::LocalizeWeapons(ILocalizationManager&, std::string*) const {
    return {};
}

std::string ModifyingParametersBoosterData::LocalizeDuration(ILocalizationManager& localization) const {
    // The negated test also sends a NaN time down the empty path.
    if (!(time > 0)) return {};
    const std::array<FormatArg, 1> values{FormatArg(time)};
    return LocalizationExtensions::FormatLocalized(DurationLocalizationKey,
                                                   localization.Localize(DurationLocalizationKey), values);
}

void ModifyingParametersBoosterData::TryLocalizeDuration(ILocalizationManager& localization,
                                                         std::string& text) const {
    if (time > 0) text += LocalizeDuration(localization);
}

}  // namespace game
