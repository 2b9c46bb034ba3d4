/*
 * Derives the currency label, price, reward text and payment event that shop cells share. The
 * functions keep no state: the first two find the kind of payment by casting the shop data, and
 * the event takes its values ready-made, so a caller such as ShopGachaBoxView can report a payment
 * without any shop data.
 */
#include "game/UI/Framework/Shop/ShopElementCommon.h"

#include "engine/core/Exceptions.h"
#include "game/Core/App/Analytics/AnalyticsNetworkType.h"
#include "game/Core/App/Analytics/AnalyticsParameters.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/Shop/ByAdShopData.h"
#include "game/Data/Shop/ByInGameShopData.h"
#include "game/Data/Shop/ByRealShopData.h"
#include "game/Data/Shop/FreeShopData.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

std::string ShopElementCommon::GetCurrency(const IShopData* shopData) {
    if (const auto* inGame = dynamic_cast<const ByInGameShopData*>(shopData)) {
        // An in-game item whose price names no resource gives an empty string instead of an
        // exception.
        const GameResourceBase* resource = inGame->price.Res();
        return resource ? resource->Id() : std::string();
    }
    if (dynamic_cast<const ByAdShopData*>(shopData)) return "Ad";
    if (dynamic_cast<const ByRealShopData*>(shopData)) return "Real";
    if (dynamic_cast<const FreeShopData*>(shopData)) return "Free";
    // A null pointer fails each cast above, so missing data ends here too.
    throw engine::ArgumentOutOfRangeException("shopData");
}

std::int32_t ShopElementCommon::GetPrice(const IShopData* shopData) {
    if (const auto* inGame = dynamic_cast<const ByInGameShopData*>(shopData))
        return static_cast<std::int32_t>(inGame->price.count);
    // Unlike GetCurrency, null or unknown data does not throw here; it counts as 0, as ad,
    // real-money and free items do.
    return 0;
}

void ShopElementCommon::TrackPaymentCompleted(IAnalyticsProvider& analytics, std::string_view itemName,
                                              std::string_view currency, std::int32_t price) {
    AnalyticsParameters parameters;
    parameters.Add("ItemName", std::string(itemName));
    parameters.Add("Currency", std::string(currency));
    parameters.Add("Price", price);
    analytics.TrackEvent("PaymentCompleted", parameters, AnalyticsNetworkType::Tenjin);
}

std::string ShopElementCommon::RewardCountText(const ResourceRewardData& reward) {
    return "x" + FormatExtensions::Prettify(reward.resCount);
}

}  // namespace game
