#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/Data/Rewards/RewardData.h"

namespace game {

class GameResourceBase;

// What a run has collected: counts per resource (in the order first collected), unique items with their
// resource, and the rewards held until a successful finish.
struct BattleResourceData {
    std::vector<std::pair<const GameResourceBase*, float>> CollectedResources;
    std::vector<std::pair<const GameResourceBase*, std::string>> CollectedItems;
    std::vector<RewardData> DelayedRewards;

    // The collected count of the resource; 0 when it was not collected.
    float GetCollected(const GameResourceBase& resource) const {
        for (const auto& [res, count] : CollectedResources) {
            if (res == &resource) return count;
        }
        return 0;
    }

    void Clear() {
        CollectedResources.clear();
        CollectedItems.clear();
        DelayedRewards.clear();
    }
};

}  // namespace game
