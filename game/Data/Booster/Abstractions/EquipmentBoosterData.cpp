/*
 * Decides which weapon kinds an equipment booster reaches, through a chain of tests in which the
 * first match wins, and supplies the list of concrete kinds.
 */
#include "game/Data/Booster/Abstractions/EquipmentBoosterData.h"

#include <algorithm>

#include "engine/serialization/EnumNames.h"

namespace game {

bool EquipmentBoosterData::ShouldApplyTo(WeaponType weaponType) const {
    const auto lists = [this](WeaponType type) {
        return std::find(WeaponTypes.begin(), WeaponTypes.end(), type) != WeaponTypes.end();
    };
    if (OnlyApplyToSource) return true;
    // A listed kind matches whatever ApplyToWeapons says, even None.
    if (lists(weaponType)) return true;
    if (ApplyToWeapons == WeaponSelectionType::All) return true;
    if (ApplyToWeapons == WeaponSelectionType::Some && lists(WeaponType::All)) return true;
    return weaponType == WeaponType::None && ApplyToWeapons == WeaponSelectionType::None;
}

const std::vector<WeaponType>& EquipmentBoosterData::GetWeaponTypes() {
    // Built once, on the first call; later calls return the same vector, so callers may keep the
    // reference.
    static const std::vector<WeaponType> types = [] {
        std::vector<WeaponType> kinds;
        for (WeaponType type : engine::EnumValues<WeaponType>()) {
            if (type != WeaponType::None && type != WeaponType::All) kinds.push_back(type);
        }
        return kinds;
    }();
    return types;
}

}  // namespace game
