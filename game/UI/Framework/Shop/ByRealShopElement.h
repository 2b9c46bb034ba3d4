#pragma once

#include <string>
#include <string_view>

#include "engine/di/Injectable.h"
#include "game/UI/Framework/Shop/BaseMetaShopElement.h"
#include "game/Utils/Decimal.h"

namespace game {

class IPurchaseSourceTracker;
class StoreService;

// A shop cell paid with real money through the store. While any store purchase is pending every such
// cell's button is off; a store error turns them on again and grants nothing.
class ByRealShopElement : public BaseMetaShopElement<ByRealShopData>,
                          public engine::Injectable<ByRealShopElement> {
public:
    static constexpr std::string_view TypeName = "ByRealShopElement";

    // A store purchase is pending, for every real-money cell of the run.
    static inline bool InProcess = false;

    engine::Ref<engine::Text> priceText;
    std::string _fixedPurchaseSource;

    void Inject(ShopModule* shop = nullptr, UiWindowsManager* windows = nullptr,
                GameResourcesModule* resources = nullptr, IAnalyticsProvider* analytics = nullptr,
                RewardWindowHelper* rewardWindows = nullptr, StoreService* store = nullptr,
                IPurchaseSourceTracker* purchaseSources = nullptr);

    const std::string& PurchaseSource() const {
        return _fixedPurchaseSource.empty() ? _purchaseSource : _fixedPurchaseSource;
    }
    void SetPurchaseSource(std::string source) { _purchaseSource = std::move(source); }

    // The product's price from the store in its currency's format, and as a decimal.
    std::string CurrentPrice() const;
    Decimal CurrentPriceDecimal() const;
    // The price shown struck out: the current one raised by the item's profit or discount; 0 (and the
    // error "Could not find data") for an item with neither.
    Decimal GetOldPrice() const;
    std::string OldPrice() const;

    void Setup(const ByRealShopData& shopData) override;
    void Update() override { Refresh(); }
    virtual void Refresh();

    template <class V>
    void Visit(V& v) {
        v("purchaseBtn", purchaseBtn);
        v("data", data);
        v("rewardCountText", rewardCountText);
        v("_rewardCountFormat", _rewardCountFormat);
        v("poi", poi);
        v("_showRewardWindow", _showRewardWindow);
        v("priceText", priceText);
        v("_fixedPurchaseSource", _fixedPurchaseSource);
    }

protected:
    StoreService* Store() const { return _store; }
    IPurchaseSourceTracker* WindowAnalytics() const { return _purchaseSources; }
    engine::Task<ShopPurchaseResult> TryPurchase() override;
    void SendPurchasedEvent() override;

private:
    void EndWait();

    StoreService* _store = nullptr;
    IPurchaseSourceTracker* _purchaseSources = nullptr;
    std::string _purchaseSource;
};

}  // namespace game
