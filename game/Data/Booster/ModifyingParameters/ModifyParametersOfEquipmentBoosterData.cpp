/*
 * Answers two separate questions for a modifier of equipment parameters: whether it reaches a
 * weapon kind, which the embedded equipment rule decides, and whether it reaches a given entity,
 * which the ModifyParametersOf list decides. Entities are compared by pointer, so the list must
 * have been linked before the second question is asked.
 */
#include "game/Data/Booster/ModifyingParameters/ModifyParametersOfEquipmentBoosterData.h"

#include <algorithm>

#include "game/Core/App/Localization/LocalizationExtensions.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"

namespace game {

bool ModifyParametersOfEquipmentBoosterData::ShouldApplyTo(WeaponType weaponType) const {
    // The flag counts only when entities are listed; with an empty list the weapon rule still
    // decides.
    if (!ModifyParametersOf.empty() && OnlyApplyToModifiableEntities) return false;
    return _equipmentBoosterEffect.ShouldApplyTo(weaponType);
}

bool ModifyParametersOfEquipmentBoosterData::ShouldApplyTo(const IEntityWithModifiableParameters* entity,
                                                           EquipType) const {
    // An entry without a definition can yield null from Get(), and a null entity would then match
    // it.
    if (!entity) return false;
    return std::any_of(ModifyParametersOf.begin(), ModifyParametersOf.end(),
                       [entity](const auto& listed) { return listed.Get() == entity; });
}

bool ModifyParametersOfEquipmentBoosterData::Contains(const WeaponPartDataConfig& weaponPart) const {
    const BaseWeaponCharacteristics* weapon = weaponPart.Weapon.Get();
    if (!weapon) return false;
    // Only explicitly listed kinds count here; a kind reached through the All selection alone is
    // not contained.
    const auto& types = _equipmentBoosterEffect.WeaponTypes;
    return std::find(types.begin(), types.end(), weapon->_weaponType) != types.end();
}

std::string ModifyParametersOfEquipmentBoosterData::LocalizeWeapons(ILocalizationManager& localization,
                                                                    std::string* builder) const {
    // Returns before the builder is touched, so its content stays as it was in this case.
    if (_equipmentBoosterEffect.ApplyToWeapons != WeaponSelectionType::Some) return {};
    std::string local;
    std::string& text = builder ? *builder : local;
    for (std::size_t i = 0; i < _equipmentBoosterEffect.WeaponTypes.size(); ++i) {
        if (i > 0) text += ", ";
        text += LocalizationExtensions::Localize(_equipmentBoosterEffect.WeaponTypes[i], localization);
    }
    std::string built = std::move(text);
    text.clear();
    return built;
}

void ModifyParametersOfEquipmentBoosterData::LinkReferences(IDefinitionsProvider& definitions) {
    ModifyingParametersBoosterData::LinkReferences(definitions);
    for (auto& entity : ModifyParametersOf) entity.Link(definitions, Id(), "ModifyParametersOf");
}

}  // namespace game
