#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

// The kinds of weapons. None and All are the choices of "no weapon" and "every weapon" in targeting.
enum class WeaponType : std::int32_t {
    None = 0,
    All = 1,
    Ball_Launcher = 2,
    Bat = 3,
    CircularSaw = 4,
    CircularSawDouble = 5,
    Flamethrower = 6,
    FireworksGun = 7,
    LawnMower = 8,
    NailGun = 9,
    Minigun = 10,
    Trimmer = 11,
};
ENGINE_ENUM_NAMES(WeaponType, None, All, Ball_Launcher, Bat, CircularSaw, CircularSawDouble, Flamethrower,
                  FireworksGun, LawnMower, NailGun, Minigun, Trimmer)

}  // namespace game
