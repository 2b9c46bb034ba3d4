#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/Data/Rewards/RewardByPoint.h"
#include "game/Data/Rewards/RewardWrapper.h"

namespace game {

class RouletteConfig;

// What the roulette widgets read of a roulette and how they collect its fixed rewards.
class IRoulette {
public:
    virtual ~IRoulette() = default;

    virtual std::string Id() const = 0;
    virtual const RouletteConfig& BaseConfig() const = 0;
    virtual std::int32_t TotalRolls() const = 0;
    virtual const std::vector<bool>& CollectedFixedRewards() const = 0;
    // Spins left until the super reward is forced, at least 1.
    virtual std::int32_t TillGuarantee() = 0;
    // False (nothing granted) while the reward is locked or already collected.
    virtual bool TryCollectFixedReward(std::int32_t rewardIndex,
                                       std::vector<AppliedRewardData>& claimedRewards) = 0;
    // The first fixed reward still locked or not collected; the last when all are collected, -1 without any.
    virtual std::int32_t GetFirstUnclaimedOrLockedRewardIndex() const = 0;
    virtual RewardWrapper GetActualReward(const RewardByPoint& rewardByPoint) const = 0;
};

}  // namespace game
