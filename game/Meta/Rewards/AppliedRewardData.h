#pragma once

#include <utility>
#include <vector>

#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Meta/GameResources/ResourceData.h"

namespace game {

// One granted reward as the reward service returns it for display: a plain resource or item, or an
// opened chest with its contents (then `SingleReward` is empty).
struct AppliedRewardData {
    explicit AppliedRewardData(ResourceData single) : SingleReward(std::move(single)) {}
    AppliedRewardData(const GameResourceBase* chest, std::vector<ResourceData> contents)
        : IsChest(true), Chest(chest), ChestContents(std::move(contents)) {}

    bool IsChest = false;
    ResourceData SingleReward;
    const GameResourceBase* Chest = nullptr;
    std::vector<ResourceData> ChestContents;
};

}  // namespace game
