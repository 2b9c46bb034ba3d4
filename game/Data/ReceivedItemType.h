#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

// The kinds of unique items a player receives one at a time.
enum class ReceivedItemType : std::int32_t { Pet = 0, Collectable = 1, Avatar = 2, Frame = 3 };
ENGINE_ENUM_NAMES(ReceivedItemType, Pet, Collectable, Avatar, Frame)

}  // namespace game
