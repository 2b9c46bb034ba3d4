/*
 * Builds the description of an ally booster and resolves the weapon references held by its links.
 * The text comes from a fixed list of four parameters, so a new parameter must be added to that
 * list to be shown.
 */
#include "game/Data/Booster/ModifyingParameters/PlayerMirroringParametersBoosterData.h"

#include <array>

#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"

namespace game {

std::string PlayerMirroringParametersBoosterData::GetFormattedInfoForLevel(
    float, ILocalizationManager& localization) const {
    std::string names;
    for (ParamType type : {ParamType::Damage, ParamType::AttackSpeed, ParamType::CriticalHitChance,
                           ParamType::CriticalHitMultiplier}) {
        // The separator goes in front of each name after the first, so the list never ends in a
        // comma.
        if (!names.empty()) names += ", ";
        names += LocalizationExtensions::Localize(type, localization);
    }
    const std::string key = FormattedInfoLocalizationKey();
    const std::array<FormatArg, 1> values{FormatArg(names)};
    return LocalizationExtensions::FormatLocalized(key, localization.Localize(key), values);
}

void PlayerMirroringParametersBoosterData::LinkReferences(IDefinitionsProvider& definitions) {
    BoosterEffectData::LinkReferences(definitions);
    for (LinkToPlayerParameter& link : LinkedToPlayerParameters) {
        // RequiredWeapon is optional, so a link with it switched off has no reference to resolve.
        if (link.RequiredWeapon.Enabled())
            link.RequiredWeapon.value.Link(definitions, Id(), "LinkedToPlayerParameters.RequiredWeapon");
    }
}

}  // namespace game
