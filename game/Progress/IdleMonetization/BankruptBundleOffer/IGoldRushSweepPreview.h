#pragma once

#include <vector>

#include "game/Data/GameResources/ResourceData.h"

namespace game {

// What a sweep of the gold rush mode would grant now, unscaled; the challenge modes answer.
class IGoldRushSweepPreview {
public:
    virtual ~IGoldRushSweepPreview() = default;
    virtual std::vector<ResourceData> GetGoldRushAutoRewardsPreview() = 0;
};

}  // namespace game
