#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/Data/Idle/Parts/EquipType.h"

namespace game {

class GameResourceBase;

// Questions about a slot value. None is none of these kinds.
class EquipTypeExtensions {
public:
    static constexpr std::array<EquipType, 3> PetTypes = {EquipType::Pet, EquipType::Pet2, EquipType::Pet3};
    static constexpr std::int32_t PetTypesCount = 3;

    // MainWeapon to SecondWeapon4.
    static constexpr bool IsWeapon(EquipType slot) {
        return slot >= EquipType::MainWeapon && slot <= EquipType::SecondWeapon4;
    }
    // Gadget1 to Gadget5.
    static constexpr bool IsGadget(EquipType slot) {
        return slot >= EquipType::Gadget1 && slot <= EquipType::Gadget5;
    }
    static constexpr bool IsGadgetOrGamepad(EquipType slot) {
        return IsGadget(slot) || slot == EquipType::PartGamepad;
    }
    // One of the three pet slots (PetAD is not one).
    static constexpr bool IsPet(EquipType slot) {
        return slot == EquipType::Pet || slot == EquipType::Pet2 || slot == EquipType::Pet3;
    }
    // The chair, a weapon, a gadget or the gamepad slot.
    static constexpr bool IsEquipment(EquipType slot) {
        return slot == EquipType::PartBody || IsWeapon(slot) || IsGadgetOrGamepad(slot);
    }
    // A new list each call.
    static std::vector<EquipType> GetWeaponTypes() {
        return {EquipType::MainWeapon, EquipType::SecondWeapon, EquipType::SecondWeapon2,
                EquipType::SecondWeapon3, EquipType::SecondWeapon4};
    }
    static std::vector<EquipType> GetGadgetTypes() {
        return {EquipType::Gadget1, EquipType::Gadget2, EquipType::Gadget3, EquipType::Gadget4,
                EquipType::Gadget5};
    }
    // Whether a definition fits the slot, tested in this order: a plain weapon definition fits
    // MainWeapon, SecondWeapon and SecondWeapon2; a chair PartBody; a weapon part the weapon slots; a
    // gadget part the gadget slots; a gamepad part PartGamepad; a pet the pet slots. False for none and
    // for anything else.
    static bool CanEquip(EquipType type, const GameResourceBase* res);
};

}  // namespace game
