#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

// The equipment slots. None means that a value or an effect belongs to no slot.
enum class EquipType : std::int32_t {
    None = -1,
    MainWeapon = 0,
    SecondWeapon = 1,
    SecondWeapon2 = 2,
    SecondWeapon3 = 3,
    SecondWeapon4 = 4,
    Gadget1 = 5,
    Gadget2 = 6,
    Gadget3 = 7,
    Gadget4 = 8,
    Gadget5 = 9,
    PartBody = 10,
    PartGamepad = 11,
    Pet = 12,
    Pet2 = 13,
    Pet3 = 14,
    PetAD = 101,
};
ENGINE_ENUM_NAMES(EquipType, None, MainWeapon, SecondWeapon, SecondWeapon2, SecondWeapon3, SecondWeapon4,
                  Gadget1, Gadget2, Gadget3, Gadget4, Gadget5, PartBody, PartGamepad, Pet, Pet2, Pet3, PetAD)

}  // namespace game
