/*
 * Sells real-money items: Purchase finds the item's in-app id in the product table, hands the item
 * to the shop's processing, and reports to analytics only once that has succeeded. The price and
 * currency getters read the same table and answer a missing product with an empty or zero value
 * instead of an error. The only state that changes here is the flag that makes a purchase fail.
 */
#include "game/Progress/Economy/Shop/StoreService.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Data/Shop/IShopData.h"
#include "game/Data/Shop/ShopPaymentKinds.h"
#include "game/Data/Shop/StoreProductsConfig.h"
#include "game/Progress/Economy/Shop/ShopModule.h"
#include "game/Utils/Extensions/CultureUtils.h"

namespace game {

StoreService::StoreService(StoreProductsConfig& products, ShopModule& shop, IAnalyticsProvider& analytics)
    : _products(products), _shop(shop), _analytics(analytics) {}

std::string StoreService::GetLocalizedPrice(std::string_view inAppId) const {
    const StoreProduct* product = _products.Find(inAppId);
    if (!product) return {};
    return CultureUtils::FormatPrice(product->isoCurrencyCode, GetPrice(inAppId));
}

Decimal StoreService::GetPrice(std::string_view inAppId) const {
    const StoreProduct* product = _products.Find(inAppId);
    if (!product) return Decimal();
    // A price text that does not parse counts as 0, the same answer as for a missing product.
    return Decimal::TryParse(product->price).value_or(Decimal());
}

std::string StoreService::GetIsoCurrencyCode(std::string_view inAppId) const {
    const StoreProduct* product = _products.Find(inAppId);
    return product ? product->isoCurrencyCode : std::string();
}

// The item is held by reference across the delay, so the caller must keep it alive until the task
// has finished.
engine::Task<ShopPurchaseResult> StoreService::Purchase(const IShopData& data) {
    // The store answers on a later frame, as a real store's callback does.
    co_await engine::Delay(0.1, engine::DelayType::Unscaled);
    const auto* real = dynamic_cast<const IByReal*>(&data);
    if (!real) {
        engine::Log::Error("Store: " + std::string(data.Id()) + " is not sold for real money");
        co_return ShopPurchaseResult{};
    }
    if (!_products.Find(real->InAppId())) {
        engine::Log::Warning("Store: no product " + real->InAppId());
        co_return ShopPurchaseResult{};
    }
    // The exchange clears the flag while reading it, so one request fails one purchase. An item
    // turned down by the checks above leaves the flag set for a later purchase.
    if (std::exchange(_nextFails, false)) {
        engine::Log::Warning("Store: the purchase of " + real->InAppId() + " failed");
        co_return ShopPurchaseResult{};
    }
    std::optional<std::vector<AppliedRewardData>> rewards;
    if (!_shop.Process(data, rewards)) co_return ShopPurchaseResult{};
    _analytics.TrackPurchase(real->InAppId());
    engine::Log::Info("Store: bought " + real->InAppId());
    co_return ShopPurchaseResult{true, rewards.value_or(std::vector<AppliedRewardData>{})};
}

}  // namespace game
