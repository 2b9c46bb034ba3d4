#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

// The attack pattern of a range weapon.
enum class RangeWeaponAttackType : std::int32_t { Default = 0, MultiShot = 1, BackShot = 2 };
ENGINE_ENUM_NAMES(RangeWeaponAttackType, Default, MultiShot, BackShot)

}  // namespace game
