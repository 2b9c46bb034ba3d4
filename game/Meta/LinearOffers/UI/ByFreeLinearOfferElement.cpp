/*
 * Lets a free item be taken once: TryPurchase turns away a blocked or already claimed cell, and a
 * successful purchase completes the claim task with its rewards.
 */
#include "game/Meta/LinearOffers/UI/ByFreeLinearOfferElement.h"

#include <utility>

namespace game {

void ByFreeLinearOfferElement::SetBlocked(bool blocked) {
    _blocked = blocked;
    if (engine::Button* button = purchaseBtn.Get()) button->SetInteractable(!blocked);
    UpdatePOI(!blocked);
}

engine::Task<ShopPurchaseResult> ByFreeLinearOfferElement::TryPurchase() {
    // Returns a default result without reaching the shop.
    if (_blocked || _claimTask.IsClaimed()) co_return ShopPurchaseResult{};
    co_return co_await BaseMetaShopElement<FreeShopData>::TryPurchase();
}

void ByFreeLinearOfferElement::OnSuccessfulPurchase(std::vector<AppliedRewardData> rewards) {
    SendPurchasedEvent();
    _claimTask.Complete(_rewardWindowHelper, std::move(rewards), DestroyCancellationToken());
}

}  // namespace game
