#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

// The kind of a typed reward.
enum class RewardContentsType : std::int32_t { Resource = 0, Part = 1, Info = 2, Cosmetics = 3, PetSkin = 4 };
ENGINE_ENUM_NAMES(RewardContentsType, Resource, Part, Info, Cosmetics, PetSkin)

}  // namespace game
