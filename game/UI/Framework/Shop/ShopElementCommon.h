#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/Data/Rewards/ResourceRewardData.h"

namespace game {

class IAnalyticsProvider;
class IShopData;

// What every shop cell shares, whatever pays for it.
class ShopElementCommon {
public:
    // "Ad", "Real", "Free" or the price resource's id of an in-game item, tested in that order of
    // kinds: in-game, ad, real money, free. Throws ArgumentOutOfRangeException naming "shopData" for
    // no data or data of another kind.
    static std::string GetCurrency(const IShopData* shopData);
    // The count of an in-game item's price, else 0.
    static std::int32_t GetPrice(const IShopData* shopData);
    // "PaymentCompleted" {"ItemName", "Currency", "Price"} to Tenjin.
    static void TrackPaymentCompleted(IAnalyticsProvider& analytics, std::string_view itemName,
                                      std::string_view currency, std::int32_t price);
    // "x" and the reward's count in the prettified form.
    static std::string RewardCountText(const ResourceRewardData& reward);
};

}  // namespace game
