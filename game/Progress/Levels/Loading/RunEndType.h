#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

// How a run ended: Exit when the player leaves from the pause window, TimeLose when the wave's
// kill-all timer ran out before the player died.
enum class RunEndType : std::int32_t {
    Lose = 0,
    Win = 1,
    Exit = 2,
    NewTierReached = 3,
    TimeLose = 4,
};
ENGINE_ENUM_NAMES(RunEndType, Lose, Win, Exit, NewTierReached, TimeLose)

}  // namespace game
