#pragma once

#include <vector>

#include "game/Data/Rewards/AppliedRewardData.h"

namespace game {

class IShopData;

struct ShopPurchaseResult {
    bool Success = false;
    std::vector<AppliedRewardData> Rewards;
};

// A module that grants some shop items itself: success with what it granted for its own items,
// failure for every other. A handler may also act on an item and report failure, so that the item's
// own rewards are still granted.
class IShopPurchaseHandler {
public:
    virtual ~IShopPurchaseHandler() = default;
    virtual ShopPurchaseResult Handle(const IShopData& data) = 0;
};

}  // namespace game
