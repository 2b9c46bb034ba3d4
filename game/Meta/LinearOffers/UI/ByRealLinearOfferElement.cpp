/*
 * Puts a lock and a one-time claim around the real-money purchase inherited from the base. A
 * blocked or already claimed cell answers TryPurchase with a default result before the base is
 * reached; a successful purchase is reported, then completes the claim.
 */
#include "game/Meta/LinearOffers/UI/ByRealLinearOfferElement.h"

#include <utility>

#include "game/Progress/Economy/Shop/StoreService.h"

namespace game {

void ByRealLinearOfferElement::SetBlocked(bool blocked) {
    _isBlocked = blocked;
    Refresh();
}

void ByRealLinearOfferElement::Refresh() {
    if (engine::Button* button = purchaseBtn.Get())
        button->SetInteractable(Store() && Store()->IsInitialized() && !InProcess && !_isBlocked);
}

engine::Task<ShopPurchaseResult> ByRealLinearOfferElement::TryPurchase() {
    if (_isBlocked || _claimTask.IsClaimed()) co_return ShopPurchaseResult{};
    co_return co_await ByRealShopElement::TryPurchase();
}

void ByRealLinearOfferElement::OnSuccessfulPurchase(std::vector<AppliedRewardData> rewards) {
    SendPurchasedEvent();
    _claimTask.Complete(_rewardWindowHelper, std::move(rewards), DestroyCancellationToken());
}

}  // namespace game
