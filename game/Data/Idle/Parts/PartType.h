/*
 * Gives the four part kinds fixed integer values and names for text conversion.
 */
#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

enum class PartType : std::int32_t { Body = 0, Weapon = 1, Gadget = 2, Gamepad = 3 };
ENGINE_ENUM_NAMES(PartType, Body, Weapon, Gadget, Gamepad)

}  // namespace game
