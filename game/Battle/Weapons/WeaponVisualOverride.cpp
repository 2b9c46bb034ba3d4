/*
 * Pairs weapon definitions with skins by id: SetWeaponData prepares an entry of the matching skin
 * kind, and TryGetOverrideVisualData finds it again.
 */
#include "game/Battle/Weapons/WeaponVisualOverride.h"

#include "game/Data/Weapons/BaseWeaponCharacteristics.h"

namespace game {

// A null weapon keeps the stored id but clears Data, since every cast of null fails.
void WeaponVisualOverrideData::SetWeaponData(const BaseWeaponCharacteristics* weapon) {
    if (weapon) Weapon = weapon->Id();
    if (dynamic_cast<const BallisticWeaponCharacteristic*>(weapon)) {
        Data = std::make_shared<BallisticWeaponSkinData>();
    } else if (dynamic_cast<const RangeWeaponCharacteristic*>(weapon)) {
        Data = std::make_shared<RangeWeaponSkinData>();
    } else if (dynamic_cast<const MeleeWeaponCharacteristic*>(weapon)) {
        Data = std::make_shared<MeleeWeaponSkinData>();
    } else if (dynamic_cast<const SprayWeaponCharacteristic*>(weapon)) {
        Data = std::make_shared<SprayWeaponSkinData>();
    } else {
        Data.reset();
    }
}

// With duplicate ids the first entry wins. True means only that an entry exists: its skin may
// still be null. The entry keeps ownership of the skin.
bool WeaponVisualOverride::TryGetOverrideVisualData(const BaseWeaponCharacteristics* weapon,
                                                    const WeaponSkinData*& skin) const {
    skin = nullptr;
    if (!weapon) return false;
    for (const WeaponVisualOverrideData& entry : _data) {
        if (entry.Weapon == weapon->Id()) {
            skin = entry.Data.get();
            return true;
        }
    }
    return false;
}

}  // namespace game
