#pragma once

#include <optional>
#include <vector>

#include "game/Data/Rewards/AppliedRewardData.h"

namespace game {

class IShopData;

// An item was paid with its alternative price.
struct OpenShopItemByKeyEvent {};

// After every successful purchase. Rewards is empty (none) when the item had none.
struct ItemPurchasedEvent {
    const IShopData* Data = nullptr;
    std::optional<std::vector<AppliedRewardData>> Rewards;
};

struct BuyForRealEvent {};

}  // namespace game
