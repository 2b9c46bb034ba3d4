#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "game/UI/Framework/Inventory/PriceElementView.h"
#include "game/UI/Framework/Shop/BaseMetaShopElement.h"

namespace game {

class AdvertisementManager;
class INoAdsProvider;

// A shop cell paid by watching a rewarded ad, or by its alternative price while the wallet can pay that.
// A daily-limited item's button follows the ads left today; an unlimited one's follows whether an ad is
// ready, checked every 5 seconds.
class ByAdShopElement : public BaseMetaShopElement<ByAdShopData>, public engine::Injectable<ByAdShopElement> {
public:
    static constexpr std::string_view TypeName = "ByAdShopElement";
    static constexpr float AdCheckInterval = 5.0f;

    engine::Ref<engine::Text> adRemainCounter;
    engine::Ref<engine::SceneObject> adPoi;
    engine::Ref<PriceElementView> priceView;
    engine::Ref<engine::SceneObject> adView;

    void Inject(ShopModule* shop = nullptr, UiWindowsManager* windows = nullptr,
                GameResourcesModule* resources = nullptr, IAnalyticsProvider* analytics = nullptr,
                RewardWindowHelper* rewardWindows = nullptr, AdvertisementManager* ads = nullptr,
                INoAdsProvider* noAds = nullptr);

    void Setup(const ByAdShopData&) override {}
    virtual void SetButtonInteractable(bool status);
    void Update() override;
    // The per-frame refresh over `deltaTime` seconds.
    void Refresh(float deltaTime);

    template <class V>
    void Visit(V& v) {
        v("purchaseBtn", purchaseBtn);
        v("data", data);
        v("rewardCountText", rewardCountText);
        v("_rewardCountFormat", _rewardCountFormat);
        v("poi", poi);
        v("_showRewardWindow", _showRewardWindow);
        v("adRemainCounter", adRemainCounter);
        v("adPoi", adPoi);
        v("priceView", priceView);
        v("adView", adView);
    }

protected:
    engine::Task<ShopPurchaseResult> TryPurchase() override;

private:
    bool AlternativeAffordable() const;

    AdvertisementManager* _advertisementManager = nullptr;
    INoAdsProvider* _noAdsProvider = nullptr;
    float timer = 0;
};

}  // namespace game
