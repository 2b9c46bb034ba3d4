#pragma once

#include <cstdint>

#include "game/Data/LevelMode.h"

namespace game {

// The best level passed per challenge mode, kept from one start of the game to the next.
class IChallengeStatisticModule {
public:
    virtual ~IChallengeStatisticModule() = default;
    // The highest level of the mode passed so far (levels count from 1), 0 when none.
    virtual std::int32_t GetChallengeMaxPassedLvl(LevelMode mode) = 0;
    // Developer console: the mode's highest passed level becomes `maxLevel`, with no first-clear
    // reward and no message.
    virtual void CheatOpenLevels(LevelMode mode, std::int32_t maxLevel) = 0;
};

}  // namespace game
