#pragma once

#include <vector>

#include "game/Data/Rewards/AppliedRewardData.h"

namespace game {

// The free chest of the main mode's lose screen.
class ILoseChestSource {
public:
    virtual ~ILoseChestSource() = default;
    virtual bool CanReceiveLoseChestForFree() = 0;
    // Grants the chest; the applied rewards to show, empty when nothing was received.
    virtual std::vector<AppliedRewardData> ReceiveLoseChest() = 0;
};

}  // namespace game
