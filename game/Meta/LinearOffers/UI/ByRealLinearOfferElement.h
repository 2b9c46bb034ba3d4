#pragma once

#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/Injectable.h"
#include "game/Meta/LinearOffers/UI/LinearOfferClaimSource.h"
#include "game/UI/Framework/Shop/ByRealShopElement.h"

namespace game {

// The purchase cell of a real-money box: the store's purchase, then the claim completes with the reward
// windows it opened. Its button is on only while the store is ready, no store purchase is pending and
// the box is not locked.
class ByRealLinearOfferElement : public ByRealShopElement {
public:
    static constexpr std::string_view TypeName = "ByRealLinearOfferElement";

    void InjectFrom(engine::Container& c) override { engine::detail::InjectMethod(*this, c); }
    void Inject(ShopModule* shop = nullptr, UiWindowsManager* windows = nullptr,
                GameResourcesModule* resources = nullptr, IAnalyticsProvider* analytics = nullptr,
                RewardWindowHelper* rewardWindows = nullptr, StoreService* store = nullptr,
                IPurchaseSourceTracker* purchaseSources = nullptr) {
        ByRealShopElement::Inject(shop, windows, resources, analytics, rewardWindows, store, purchaseSources);
    }

    void SetData(const ByRealShopData& item) { SetDataExternally(&item); }
    void SetBlocked(bool blocked);
    bool IsBlocked() const { return _isBlocked; }
    void RefreshTask() { _claimTask.Refresh(); }
    engine::Task<LinearOfferClaimSource::RewardsShown> ClaimTrigger(engine::CancellationToken token) const {
        return _claimTask.Claimed(std::move(token));
    }
    void Refresh() override;

    template <class V>
    void Visit(V& v) {
        ByRealShopElement::Visit(v);
    }

protected:
    engine::Task<ShopPurchaseResult> TryPurchase() override;
    void OnSuccessfulPurchase(std::vector<AppliedRewardData> rewards) override;

private:
    LinearOfferClaimSource _claimTask;
    bool _isBlocked = true;
};

}  // namespace game
