#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "game/UI/Framework/Inventory/PriceElementView.h"
#include "game/UI/Framework/Shop/BaseMetaShopElement.h"

namespace game {

// A shop cell paid with an in-game resource (or its alternative price while the wallet can pay that). A
// press while the wallet lacks the price opens that resource's replenish window, when it has one, and
// buys nothing.
class ByInGameShopElement : public BaseMetaShopElement<ByInGameShopData>,
                            public engine::Injectable<ByInGameShopElement> {
public:
    static constexpr std::string_view TypeName = "ByInGameShopElement";

    engine::Ref<PriceElementView> priceView;

    void Inject(ShopModule* shop = nullptr, UiWindowsManager* windows = nullptr,
                GameResourcesModule* resources = nullptr, IAnalyticsProvider* analytics = nullptr,
                RewardWindowHelper* rewardWindows = nullptr);

    void Setup(const ByInGameShopData&) override {}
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
        v("priceView", priceView);
    }

protected:
    engine::Task<ShopPurchaseResult> TryPurchase() override;
};

}  // namespace game
