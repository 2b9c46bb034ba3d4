#pragma once

#include <memory>
#include <vector>

#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/GameResources/ResourceData.h"
#include "game/Data/Rewards/ResourceRewardData.h"

namespace game {

// One granted reward as a grant returns it for display: a resource or item, or an opened chest with
// what it gave.
struct AppliedRewardData {
    bool IsChest = false;
    // The granted resource or item, when not a chest.
    ResourceData SingleReward;
    // The chest (or random-skin chest) opened, when a chest.
    const GameResourceBase* Chest = nullptr;
    std::vector<ResourceData> ChestContents;

    AppliedRewardData() = default;
    explicit AppliedRewardData(ResourceData reward) : SingleReward(std::move(reward)) {}
    AppliedRewardData(const GameResourceBase& chest, std::vector<ResourceData> contents)
        : IsChest(true), Chest(&chest), ChestContents(std::move(contents)) {}

    // Reward entries for the reward cells: a chest gives one entry for itself (count 1) and one per
    // content in order, a single reward one entry; grade Common, weight 0, counts held in 32 bits.
    std::vector<ResourceRewardData> ToResourceRewardData() const;
};

}  // namespace game
