/*
 * Separates avatars from frames, with fixed numeric values and registered names.
 */
#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

enum class CosmeticsType : std::int32_t { Avatar = 0, Frame = 1 };
ENGINE_ENUM_NAMES(CosmeticsType, Avatar, Frame)

}  // namespace game
