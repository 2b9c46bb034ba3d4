#pragma once

#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/di/TypeList.h"
#include "game/Progress/Economy/Shop/IShopPurchaseHandler.h"
#include "game/Utils/Decimal.h"

namespace game {

class IAnalyticsProvider;
class IShopData;
class ShopModule;
class StoreProductsConfig;

// The store of this build: it sells the products of the product table and grants a bought item through
// the shop's processing, as a store would on its purchase callback. A product the table lacks cannot be
// bought. The next purchase can be made to fail (the store's error) for tests and the developer console.
// A singleton of the root scope. Main thread only.
class StoreService final {
public:
    using Dependencies = engine::TypeList<StoreProductsConfig&, ShopModule&, IAnalyticsProvider&>;
    StoreService(StoreProductsConfig& products, ShopModule& shop, IAnalyticsProvider& analytics);

    bool IsInitialized() const { return true; }
    // The price of the product in its currency's format, or "" for a product the table lacks.
    std::string GetLocalizedPrice(std::string_view inAppId) const;
    // 0 for a product the table lacks.
    Decimal GetPrice(std::string_view inAppId) const;
    std::string GetIsoCurrencyCode(std::string_view inAppId) const;

    // Success and the applied rewards once the item is granted; failure, granting nothing, for an item
    // that is not a real-money item, a product the table lacks or a store error.
    engine::Task<ShopPurchaseResult> Purchase(const IShopData& data);

    void SetNextPurchaseFails(bool fails) { _nextFails = fails; }

private:
    StoreProductsConfig& _products;
    ShopModule& _shop;
    IAnalyticsProvider& _analytics;
    bool _nextFails = false;
};

}  // namespace game
