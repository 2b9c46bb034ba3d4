#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "game/Data/Rewards/RewardWrapper.h"
#include "game/Progress/Pets/Data/PetSkinConfig.h"

namespace game {

// One offer of a roulette roll: the drawn reward.
struct RouletteRollReward {
    RewardWrapper Reward;

    explicit RouletteRollReward(RewardWrapper reward) : Reward(std::move(reward)) {}
    virtual ~RouletteRollReward() = default;
};

// An offer of a pet skin, with the skin's definition (null when the skin is not known).
struct PetSkinRouletteRollReward final : RouletteRollReward {
    const PetSkinConfig* Skin = nullptr;

    PetSkinRouletteRollReward(RewardWrapper reward, const PetSkinConfig* skin)
        : RouletteRollReward(std::move(reward)), Skin(skin) {}
};

// The offers of one roll, in draw order; the player keeps one of them.
struct RouletteRollResult {
    std::vector<std::shared_ptr<RouletteRollReward>> Rewards;
    std::size_t FirstRewardIndex = 0;

    explicit RouletteRollResult(std::size_t count) { Rewards.reserve(count); }
};

}  // namespace game
