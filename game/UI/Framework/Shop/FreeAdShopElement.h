#pragma once

#include <string>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/math/Color.h"
#include "engine/messaging/IPublisher.h"
#include "game/Data/Shop/FreeAdShopData.h"
#include "game/UI/Framework/Shop/BaseMetaShopElement.h"
#include "game/UI/Framework/Shop/IShopElementWithPoi.h"
#include "game/UI/Framework/Shop/ShopWindowEvents.h"

namespace game {

class AdvertisementManager;
class INoAdsProvider;

// The shop's free-or-ad cell: free a number of times a day, then taken by watching ads a number of times
// a day. A press with neither a free claim nor an ad to show announces the missing ad.
class FreeAdShopElement : public BaseMetaShopElement<FreeAdShopData>,
                          public engine::Injectable<FreeAdShopElement>,
                          public IShopElementWithPoi {
public:
    static constexpr std::string_view TypeName = "FreeAdShopElement";

    engine::Ref<engine::SceneObject> _freeBg;
    engine::Ref<engine::SceneObject> _adBg;
    engine::Ref<engine::Text> _adRemainCounter;
    // Two placeholders: the ads left today and the daily maximum.
    std::string _adRemainFormat = "{0}/{1}";
    engine::Color _zeroAdColor{1, 0.3f, 0.3f, 1};

    void Inject(ShopModule* shop = nullptr, UiWindowsManager* windows = nullptr,
                GameResourcesModule* resources = nullptr, IAnalyticsProvider* analytics = nullptr,
                RewardWindowHelper* rewardWindows = nullptr, AdvertisementManager* ads = nullptr,
                INoAdsProvider* noAds = nullptr, engine::IPublisher<AdNotLoadedEvent>* adNotLoaded = nullptr);

    void OnEnable() override;
    void Setup(const FreeAdShopData& shopData) override;
    bool IsPoiOn() const override;

    template <class V>
    void Visit(V& v) {
        v("purchaseBtn", purchaseBtn);
        v("data", data);
        v("rewardCountText", rewardCountText);
        v("poi", poi);
        v("_freeBg", _freeBg);
        v("_adBg", _adBg);
        v("_adRemainCounter", _adRemainCounter);
        v("_adRemainFormat", _adRemainFormat);
        v("_zeroAdColor", _zeroAdColor);
    }

protected:
    engine::Task<ShopPurchaseResult> TryPurchase() override;
    void OnSuccessfulPurchase(std::vector<AppliedRewardData> rewards) override;

private:
    engine::Task<ShopPurchaseResult> Process(const IShopData& item);

    AdvertisementManager* _advertisementManager = nullptr;
    INoAdsProvider* _noAdsProvider = nullptr;
    engine::IPublisher<AdNotLoadedEvent>* _adNotLoaded = nullptr;
};

}  // namespace game
