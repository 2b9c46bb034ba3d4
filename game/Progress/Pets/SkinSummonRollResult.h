#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "game/Data/Rewards/RewardWrapper.h"
#include "game/Progress/Pets/Data/PetSkinConfig.h"

namespace game {

// One offer of a skin summon roll: the drawn reward. The shared roulette's records live in the meta layer,
// above the pets'; these are the summon's own.
struct SkinSummonRollReward {
    RewardWrapper Reward;

    explicit SkinSummonRollReward(RewardWrapper reward) : Reward(std::move(reward)) {}
    virtual ~SkinSummonRollReward() = default;
};

// An offer of a pet skin, with the skin's definition (null when the skin is not known).
struct PetSkinRouletteRollReward final : SkinSummonRollReward {
    const PetSkinConfig* Skin = nullptr;

    PetSkinRouletteRollReward(RewardWrapper reward, const PetSkinConfig* skin)
        : SkinSummonRollReward(std::move(reward)), Skin(skin) {}
};

// The offers of one roll, in draw order; the player keeps one of them.
struct SkinSummonRollResult {
    std::vector<std::shared_ptr<SkinSummonRollReward>> Rewards;
    std::size_t FirstRewardIndex = 0;

    explicit SkinSummonRollResult(std::size_t count) { Rewards.reserve(count); }
};

}  // namespace game
