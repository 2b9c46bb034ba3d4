/*
 * Drives a cell that is paid for by watching ads, with the count itself held in
 * LinearOffersModule. The watch button runs Process, which shows an ad or, once enough are
 * watched, goes on to the purchase; the claim button goes to the purchase directly. A successful
 * purchase resets the shared count and completes the claim task. ShowProgress redraws the cell
 * from the current state and is called after each change made here.
 */
#include "game/Meta/LinearOffers/UI/ByAdLinearOfferElement.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "game/Meta/LinearOffers/LinearOffersModule.h"
#include "game/Services/Advertisement/AdvertisementManager.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

void ByAdLinearOfferElement::Start() {
    if (engine::Button* watch = purchaseBtn.Get())
        watch->OnClick().AddListener([this] { Process().Forget(); }).AddTo(DestroyCancellationToken());
    if (engine::Button* claim = _claimButton.Get())
        claim->OnClick().AddListener([this] { PurchaseExternally(); }).AddTo(DestroyCancellationToken());
    ShowProgress();
}

bool ByAdLinearOfferElement::AdsComplete() const {
    const ByAdShopData* item = Data();
    return item && _module && _module->CanClaimAdOffer(*item);
}

void ByAdLinearOfferElement::SetBlocked(bool blocked) {
    _blocked = blocked;
    ShowProgress();
}

void ByAdLinearOfferElement::ShowProgress() {
    const ByAdShopData* item = Data();
    const std::int32_t needed = item ? item->AmountOfAds() : 0;
    // A blocked cell counts as 0 because the module's counter is shared and may hold ads watched
    // for another offer's item.
    const std::int32_t count = _module && !_blocked ? _module->CurrentAdCount() : 0;
    if (engine::Text* text = _buttonText.Get())
        text->SetText(_blocked ? StringFormat::Format("0/{0}", {needed})
                               : StringFormat::Format("{0}/{1}", {count, needed}));
    if (engine::Button* claim = _claimButton.Get()) claim->GetObject().SetActive(!_blocked && AdsComplete());
    if (engine::Button* watch = purchaseBtn.Get()) watch->SetInteractable(!_blocked);
    UpdatePOI(!_blocked && AdsComplete());
}

engine::Task<void> ByAdLinearOfferElement::Process() {
    const ByAdShopData* item = Data();
    // _watching turns away a second tap while the first ad is still being awaited, so one ad is
    // counted once.
    if (_blocked || _watching || !item || !_module || _claimTask.IsClaimed()) co_return;
    if (AdsComplete()) {
        co_await Purchase();
        co_return;
    }
    if (!_advertisementManager) co_return;
    _watching = true;
    bool watched = false;
    try {
        watched = co_await _advertisementManager->ShowAD(_module->GetPlacementString(*item), false);
    } catch (...) {
        // Without this, an exception from the ad would leave the flag set and the cell would
        // ignore later taps.
        _watching = false;
        throw;
    }
    _watching = false;
    if (!watched) co_return;
    _module->AddAdCount();
    ShowProgress();
}

engine::Task<ShopPurchaseResult> ByAdLinearOfferElement::TryPurchase() {
    // The claim button does not pass through Process, so the blocked, count and claimed checks are
    // made here as well.
    if (_blocked || !AdsComplete() || _claimTask.IsClaimed()) co_return ShopPurchaseResult{};
    co_return co_await BaseMetaShopElement<ByAdShopData>::TryPurchase();
}

void ByAdLinearOfferElement::OnSuccessfulPurchase(std::vector<AppliedRewardData> rewards) {
    // The count is reset before ShowProgress runs below, so the cell is redrawn without the spent
    // ads.
    if (_module) _module->ClaimAdOffer();
    SendPurchasedEvent();
    _claimTask.Complete(_rewardWindowHelper, std::move(rewards), DestroyCancellationToken());
    ShowProgress();
}

}  // namespace game
