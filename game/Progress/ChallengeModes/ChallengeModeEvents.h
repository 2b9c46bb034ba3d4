#pragma once

#include <cstdint>

#include "game/Data/LevelMode.h"

namespace game {

// Messages of the challenge modes, published on the message broker. Plain records: their fields come with
// the code that publishes them.
// A challenge level was passed: its mode and the level reached.
struct ChallengeLevelCompleted {
    LevelMode Mode = LevelMode::None;
    std::int32_t ReachedLvl = 0;
};

}  // namespace game
