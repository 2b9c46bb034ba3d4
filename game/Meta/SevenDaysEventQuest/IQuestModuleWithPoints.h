#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "game/Data/Quests/QuestReward.h"
#include "game/Data/Rewards/AppliedRewardData.h"

namespace game {

// A feature whose claims earn points and whose rewards are collected at point thresholds: what a points
// bar reads and collects through.
class IQuestModuleWithPoints {
public:
    virtual ~IQuestModuleWithPoints() = default;

    // (current points, the largest threshold).
    virtual std::pair<std::int32_t, std::int32_t> TotalProgress() const = 0;
    virtual const std::vector<QuestReward>& Rewards() const = 0;
    // The points reach the threshold and its reward is not collected yet.
    virtual bool CanGetRewards(std::int32_t points) const = 0;
    virtual bool IsCollected(std::int32_t points) const = 0;
    // The index of the reward at that threshold, or -1.
    virtual std::int32_t GetIndexOfCurrentProgressReward(std::int32_t points) const = 0;
    // Collects the reward at that threshold; false (and nothing granted) when it cannot be collected.
    virtual bool TryGetRewards(std::int32_t points, std::vector<AppliedRewardData>& rewards) = 0;
    // A bar shows the reward at that threshold as collectable.
    virtual void OnRewardSetup(std::int32_t) {}
};

}  // namespace game
