#pragma once

#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/Injectable.h"
#include "game/Data/Shop/FreeShopData.h"
#include "game/Meta/LinearOffers/UI/LinearOfferClaimSource.h"
#include "game/UI/Framework/Shop/BaseMetaShopElement.h"

namespace game {

// The purchase cell of a free box: its button takes the item through the shop and the claim completes
// with the reward windows it opened. A blocked cell's button is off and its press grants nothing.
class ByFreeLinearOfferElement : public BaseMetaShopElement<FreeShopData>,
                                 public engine::Injectable<ByFreeLinearOfferElement> {
public:
    static constexpr std::string_view TypeName = "ByFreeLinearOfferElement";

    void Inject(ShopModule* shop = nullptr, UiWindowsManager* windows = nullptr,
                GameResourcesModule* resources = nullptr, IAnalyticsProvider* analytics = nullptr,
                RewardWindowHelper* rewardWindows = nullptr) {
        InjectBase(shop, windows, resources, analytics, rewardWindows);
    }

    void Setup(const FreeShopData&) override {}
    void SetData(const FreeShopData& item) { SetDataExternally(&item); }
    void SetBlocked(bool blocked);
    bool IsBlocked() const { return _blocked; }
    void RefreshTask() { _claimTask.Refresh(); }
    engine::Task<LinearOfferClaimSource::RewardsShown> ClaimTrigger(engine::CancellationToken token) const {
        return _claimTask.Claimed(std::move(token));
    }

    template <class V>
    void Visit(V& v) {
        v("purchaseBtn", purchaseBtn);
        v("data", data);
        v("rewardCountText", rewardCountText);
        v("_rewardCountFormat", _rewardCountFormat);
        v("poi", poi);
    }

protected:
    engine::Task<ShopPurchaseResult> TryPurchase() override;
    void OnSuccessfulPurchase(std::vector<AppliedRewardData> rewards) override;

private:
    LinearOfferClaimSource _claimTask;
    bool _blocked = true;
};

}  // namespace game
