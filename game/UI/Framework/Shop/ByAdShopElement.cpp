/*
 * Runs the cell that grants its item for a watched ad or for an alternative price. Update calls
 * Refresh each frame to choose between the two looks, and TryPurchase makes the same choice again
 * at the press through AlternativeAffordable, so the alternative price takes precedence in both
 * when the wallet covers it. Granting itself is left to the base class.
 */
#include "game/UI/Framework/Shop/ByAdShopElement.h"

#include <string>

#include "engine/core/Time.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/INoAdsProvider.h"
#include "game/Services/Advertisement/AdvertisementManager.h"

namespace game {

void ByAdShopElement::Inject(ShopModule* shop, UiWindowsManager* windows, GameResourcesModule* resources,
                             IAnalyticsProvider* analytics, RewardWindowHelper* rewardWindows,
                             AdvertisementManager* ads, INoAdsProvider* noAds) {
    InjectBase(shop, windows, resources, analytics, rewardWindows);
    _advertisementManager = ads;
    _noAdsProvider = noAds;
}

void ByAdShopElement::SetButtonInteractable(bool status) {
    // A running purchase overrides the request, so the per-frame refresh cannot switch the button
    // back on during an ad.
    if (engine::Button* button = purchaseBtn.Get()) button->SetInteractable(status && !IsPurchasing());
}

bool ByAdShopElement::AlternativeAffordable() const {
    const ByAdShopData* item = Data();
    if (!item || !_gameResourcesModule) return false;
    const PriceElement& alternative = item->alternativePrice;
    return alternative.Res() && _gameResourcesModule->HasEnough(alternative);
}

void ByAdShopElement::Update() {
    Refresh(static_cast<float>(engine::Time::DeltaTime()));
}

void ByAdShopElement::Refresh(float deltaTime) {
    const ByAdShopData* item = Data();
    if (!item || !shopModule) return;
    const bool alternative = AlternativeAffordable();
    const bool limited = item->maxCountPerDay >= 1;
    std::int32_t remaining = 0;
    auto showRemaining = [&] {
        remaining = shopModule->AdRemainedCount(*item);
        SetButtonInteractable(remaining > 0);
        if (engine::Text* counter = adRemainCounter.Get()) counter->SetText(std::to_string(remaining));
    };
    if (limited) showRemaining();
    UpdatePOI(alternative);
    // An unlimited item leaves remaining at 0, so this badge stays hidden for it.
    if (engine::SceneObject* badge = adPoi.Get()) badge->SetActive(remaining > 0 && !alternative);
    if (alternative) {
        if (engine::SceneObject* look = adView.Get()) look->SetActive(false);
        if (PriceElementView* price = priceView.Get()) {
            price->GetObject().SetActive(true);
            price->Setup(
                item->alternativePrice,
                static_cast<std::int32_t>(_gameResourcesModule->Count(*item->alternativePrice.Res())), true);
        }
        SetButtonInteractable(true);
        return;
    }
    if (PriceElementView* price = priceView.Get()) price->GetObject().SetActive(false);
    if (engine::SceneObject* look = adView.Get()) look->SetActive(true);
    // The timer starts at 0, so the first pass checks at once. With frames of 0.5 s it then falls
    // from 5 to 4.5, reaches 0 after the tenth frame, and the eleventh checks again.
    if (timer <= 0) {
        const bool noAds = _noAdsProvider && _noAdsProvider->NoAds();
        SetButtonInteractable(noAds || (_advertisementManager && _advertisementManager->IsReady()));
        timer = AdCheckInterval;
    }
    timer -= deltaTime;
    // Repeated last so that the daily count, not ad readiness, decides a limited item's button.
    if (limited) showRemaining();
}

engine::Task<ShopPurchaseResult> ByAdShopElement::TryPurchase() {
    const ByAdShopData* item = Data();
    if (!item || !shopModule) co_return ShopPurchaseResult{};
    if (!AlternativeAffordable()) {
        if (!_advertisementManager) co_return ShopPurchaseResult{};
        const bool watched = co_await _advertisementManager->ShowAD(item->Id(), false);
        if (!watched) co_return ShopPurchaseResult{};
    }
    // The qualified name bypasses virtual dispatch; a plain call would enter this override again.
    co_return co_await BaseMetaShopElement<ByAdShopData>::TryPurchase();
}

}  // namespace game
