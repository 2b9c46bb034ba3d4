#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

// Which weapons an equipment booster affects.
enum class WeaponSelectionType : std::int32_t { None = 0, Some = 1, All = 2 };
ENGINE_ENUM_NAMES(WeaponSelectionType, None, Some, All)

}  // namespace game
