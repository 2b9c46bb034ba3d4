#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

// Which of a mastery level's two buffs the player chose.
enum class MasteryPartBuffSelection : std::int32_t { NotSelected = 0, Left = 1, Right = 2 };
ENGINE_ENUM_NAMES(MasteryPartBuffSelection, NotSelected, Left, Right)

}  // namespace game
