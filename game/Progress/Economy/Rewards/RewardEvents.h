#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/Data/Rewards/IRewardCellData.h"

namespace game {

// Rewards claimed by the player, for the screens that count them (the quests window).
struct RewardsClaimedEvent {
    std::vector<std::shared_ptr<const IRewardCellData>> rewards;
    std::string source;

    RewardsClaimedEvent() = default;
    RewardsClaimedEvent(std::vector<std::shared_ptr<const IRewardCellData>> claimed, std::string claimSource)
        : rewards(std::move(claimed)), source(std::move(claimSource)) {}
    RewardsClaimedEvent(std::shared_ptr<const IRewardCellData> reward, std::string claimSource)
        : rewards{std::move(reward)}, source(std::move(claimSource)) {}
};

}  // namespace game
