#pragma once

#include "game/Levels/Loading/LevelMode.h"

namespace game {

class LevelModeExtensions {
public:
    // Boss rush, gold rush, collaboration, lab, pet showcase and world boss.
    static constexpr bool IsChallenge(LevelMode mode) {
        const auto value = static_cast<std::int32_t>(mode);
        return value >= 1 && value <= 6;
    }
    // The campaign modes, main and hard.
    static constexpr bool IsProgressionMode(LevelMode mode) {
        return mode == LevelMode::Main || mode == LevelMode::Hard;
    }
};

}  // namespace game
