#pragma once

#include <optional>
#include <string>

#include "game/Data/Rewards/ResourceRewardData.h"
#include "game/Data/Rewards/RewardWrapper.h"

namespace game {

// One spin's outcome: a resource reward, or a reward wrapper (a skin, a cosmetic), or, in the kinds that
// derive it, what their super reward means.
class RouletteRollReward {
public:
    RouletteRollReward() = default;
    explicit RouletteRollReward(ResourceRewardData reward) : ResourceReward(std::move(reward)) {}
    explicit RouletteRollReward(game::RewardWrapper reward) : RewardWrapper(std::move(reward)) {}
    virtual ~RouletteRollReward() = default;

    std::optional<ResourceRewardData> ResourceReward;
    std::optional<game::RewardWrapper> RewardWrapper;

    // The resource reward's text; InvalidOperationException "RouletteRollReward is null" without one.
    virtual std::string ToString() const;
};

}  // namespace game
