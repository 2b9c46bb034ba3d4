#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/Data/Rewards/RewardsSet.h"

namespace game {

// A reward drawn from sets: Count units, one per draw.
class IRewardSetting {
public:
    virtual ~IRewardSetting() = default;
    virtual std::int32_t Count() const = 0;
    virtual const std::vector<RewardsSet>& RewardsSets() const = 0;
    // The first entry of the first set; null when there is none.
    virtual const ResourceRewardData* GetFirstReward() const = 0;
    virtual engine::SpritePtr BaseIcon() const = 0;
};

}  // namespace game
