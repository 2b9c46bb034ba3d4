#pragma once

#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Data/Shop/ByAdShopData.h"
#include "game/Meta/LinearOffers/UI/LinearOfferClaimSource.h"
#include "game/UI/Framework/Shop/BaseMetaShopElement.h"

namespace game {

class AdvertisementManager;
class LinearOffersModule;

// The purchase cell of a box paid with ads. Its watch button shows one rewarded ad per tap and counts it
// (one count shared by every linear offer); once the item's ads are watched the claim button, and the
// watch button too, take the item through the shop, and the ad count starts again from 0. A failed ad
// changes nothing; a locked box shows "0/{ads}" whatever the count.
class ByAdLinearOfferElement : public BaseMetaShopElement<ByAdShopData>,
                               public engine::Injectable<ByAdLinearOfferElement> {
public:
    static constexpr std::string_view TypeName = "ByAdLinearOfferElement";

    engine::Ref<engine::Text> _buttonText;
    engine::Ref<engine::Button> _claimButton;

    void Inject(ShopModule* shop = nullptr, UiWindowsManager* windows = nullptr,
                GameResourcesModule* resources = nullptr, IAnalyticsProvider* analytics = nullptr,
                RewardWindowHelper* rewardWindows = nullptr, AdvertisementManager* ads = nullptr,
                LinearOffersModule* module = nullptr) {
        InjectBase(shop, windows, resources, analytics, rewardWindows);
        _advertisementManager = ads;
        _module = module;
    }

    void Start() override;
    void Setup(const ByAdShopData&) override { ShowProgress(); }
    void SetData(const ByAdShopData& item) { SetDataExternally(&item); }
    void SetBlocked(bool blocked);
    bool IsBlocked() const { return _blocked; }
    void RefreshTask() { _claimTask.Refresh(); }
    engine::Task<LinearOfferClaimSource::RewardsShown> ClaimTrigger(engine::CancellationToken token) const {
        return _claimTask.Claimed(std::move(token));
    }
    // One tap of the watch button: an ad while the item's ads are not all watched, else the claim.
    engine::Task<void> Process();

    template <class V>
    void Visit(V& v) {
        v("purchaseBtn", purchaseBtn);
        v("data", data);
        v("rewardCountText", rewardCountText);
        v("_rewardCountFormat", _rewardCountFormat);
        v("poi", poi);
        v("_buttonText", _buttonText);
        v("_claimButton", _claimButton);
    }

protected:
    engine::Task<ShopPurchaseResult> TryPurchase() override;
    void OnSuccessfulPurchase(std::vector<AppliedRewardData> rewards) override;

private:
    bool AdsComplete() const;
    void ShowProgress();

    AdvertisementManager* _advertisementManager = nullptr;
    LinearOffersModule* _module = nullptr;
    LinearOfferClaimSource _claimTask;
    bool _blocked = true;
    bool _watching = false;
};

}  // namespace game
