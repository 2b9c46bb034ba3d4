/*
 * Decides whether a definition may go into a slot by testing its runtime type, one dynamic_cast
 * after another, with the slot ranges taken from the header's predicates.
 */
#include "game/Data/Idle/Parts/EquipTypeExtensions.h"

#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Idle/Pets/PetConfig.h"
#include "game/Data/Weapons/WeaponDataConfig.h"

namespace game {

bool EquipTypeExtensions::CanEquip(EquipType type, const GameResourceBase* res) {
    if (!res) return false;
    if (dynamic_cast<const WeaponDataConfig*>(res)) {
        return type == EquipType::MainWeapon || type == EquipType::SecondWeapon ||
               type == EquipType::SecondWeapon2;
    }
    if (dynamic_cast<const BodyPartDataConfig*>(res)) return type == EquipType::PartBody;
    // IsWeapon spans 0 to 4, so a weapon part also fits SecondWeapon3 and SecondWeapon4, which the
    // plain weapon branch refuses.
    if (dynamic_cast<const WeaponPartDataConfig*>(res)) return IsWeapon(type);
    if (dynamic_cast<const GadgetPartDataConfig*>(res)) return IsGadget(type);
    if (dynamic_cast<const GamepadPartDataConfig*>(res)) return type == EquipType::PartGamepad;
    if (dynamic_cast<const PetConfig*>(res)) return IsPet(type);
    return false;
}

}  // namespace game
