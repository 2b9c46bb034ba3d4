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
    // A won level: the best passed level rises to it when higher, its first-clear reward becomes
    // collectable unless it has an entry already, and ChallengeLevelCompleted carries the best level.
    virtual void SetChallengeMaxPassedLvl(LevelMode mode, std::int32_t level) = 0;
    // The level has an entry that is not collected yet (false for a mode without an entry).
    virtual bool CanCollectFirstClearReward(LevelMode mode, std::int32_t level) const = 0;
    virtual bool FirstClearRewardCollected(LevelMode mode, std::int32_t level) const = 0;
    virtual void SetChallengeRewardsCollected(LevelMode mode, std::int32_t level) = 0;
    // Some level from 1 to the best passed one has a collectable first-clear reward.
    virtual bool CanGetAnyFirstClearReward(LevelMode mode) = 0;
    // Developer console: the mode's highest passed level becomes `maxLevel`, with no first-clear
    // reward and no message.
    virtual void CheatOpenLevels(LevelMode mode, std::int32_t maxLevel) = 0;
};

}  // namespace game
