#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "game/Data/LevelMode.h"

namespace game {

// A level was won: its name (without the star suffix), the win count just stored for this win's key,
// and the run's stars.
struct LevelPassedEvent {
    std::string LevelName;
    std::int32_t CountPassed = 0;
    std::int32_t StarsCount = 0;
};

// A higher wave was reached in a mode.
struct NewWaveReachedEvent {
    LevelMode Mode = LevelMode::None;
    std::int32_t WaveIndex = 0;

    NewWaveReachedEvent() = default;
    NewWaveReachedEvent(std::int32_t waveIndex, LevelMode mode) : Mode(mode), WaveIndex(waveIndex) {}
};

}  // namespace game
