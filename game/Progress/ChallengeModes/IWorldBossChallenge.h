#pragma once

#include <vector>

#include "game/Data/Rewards/ResourceRewardData.h"
#include "game/Data/Rewards/RewardWrapper.h"

namespace game {

// What the challenge modes ask of the world boss: whether its event is open, what a sweep of it grants,
// and the best damage a sweep counts again.
class IWorldBossChallenge {
public:
    virtual ~IWorldBossChallenge() = default;
    // Whether the event runs now (its open weekdays; its lock too unless `ignoreLock`).
    virtual bool EventActive(bool ignoreLock) = 0;
    // The rewards shown for a sweep.
    virtual std::vector<ResourceRewardData> GetResourceRewardsData() = 0;
    // The rewards a sweep grants.
    virtual std::vector<RewardWrapper> GetFullRewardsData() = 0;
    // A sweep counts the best damage once more.
    virtual void AutoAddMaxDamage() = 0;
    virtual float GetMaxDamage() = 0;
};

}  // namespace game
