/*
 * Drives a cell that is claimed free first and by ads afterwards. IsFreeAvailable decides the
 * stage in Setup, IsPoiOn and TryPurchase, so display and purchase follow the same test. A claim
 * goes through Process with either the Free or the ByAd part of the item, both of which are
 * dereferenced directly and so must be present. The base class calls Setup after an attempt, which
 * moves the cell to its next stage.
 */
#include "game/UI/Framework/Shop/FreeAdShopElement.h"

#include <optional>
#include <utility>

#include "game/Progress/IdleMonetization/Subscriptions/Core/INoAdsProvider.h"
#include "game/Services/Advertisement/AdvertisementManager.h"

namespace game {

void FreeAdShopElement::Inject(ShopModule* shop, UiWindowsManager* windows, GameResourcesModule* resources,
                               IAnalyticsProvider* analytics, RewardWindowHelper* rewardWindows,
                               AdvertisementManager* ads, INoAdsProvider* noAds,
                               engine::IPublisher<AdNotLoadedEvent>* adNotLoaded) {
    InjectBase(shop, windows, resources, analytics, rewardWindows);
    _advertisementManager = ads;
    _noAdsProvider = noAds;
    _adNotLoaded = adNotLoaded;
}

void FreeAdShopElement::OnEnable() {
    if (Data()) UpdatePOI(IsPoiOn());
    if (IsInjected() && Data()) Setup(*Data());
}

bool FreeAdShopElement::IsPoiOn() const {
    const FreeAdShopData* item = Data();
    if (!item || !shopModule) return false;
    if (shopModule->IsFreeAvailable(*item->Free.Get())) return true;
    if (shopModule->AdRemainedCount(*item->ByAd.Get()) < 1) return false;
    // With only ads left the badge is a passing hint: it goes once the free rewards section has
    // been marked seen, while a free claim above lights it regardless.
    return !shopModule->ShopSectionSeen(ShopSection::FreeRewards);
}

void FreeAdShopElement::Setup(const FreeAdShopData& shopData) {
    if (!shopModule) return;
    UpdatePOI(IsPoiOn());
    engine::Button* button = purchaseBtn.Get();
    const FreeShopData& free = *shopData.Free.Get();
    const ByAdShopData& byAd = *shopData.ByAd.Get();
    if (shopModule->IsFreeAvailable(free)) {
        if (engine::SceneObject* look = _freeBg.Get()) look->SetActive(true);
        if (engine::SceneObject* look = _adBg.Get()) look->SetActive(false);
        SetupRewardCountText(free);
        if (button) button->SetInteractable(true);
        return;
    }
    const std::int32_t remaining = shopModule->AdRemainedCount(byAd);
    if (engine::SceneObject* look = _freeBg.Get()) look->SetActive(false);
    if (engine::SceneObject* look = _adBg.Get()) look->SetActive(true);
    SetupRewardCountText(byAd);
    if (button) button->SetInteractable(remaining > 0);
    // With 3 of 5 ads left the default format shows 3/5; at 0 the count is wrapped in a rich-text
    // color tag, so only that number changes color.
    const std::string count =
        remaining < 1 ? "<color=#" + _zeroAdColor.ToHexRGB() + ">0</color>" : std::to_string(remaining);
    if (engine::Text* counter = _adRemainCounter.Get())
        counter->SetText(StringFormat::Format(_adRemainFormat, {count, byAd.maxCountPerDay}));
}

engine::Task<ShopPurchaseResult> FreeAdShopElement::Process(const IShopData& item) {
    ShopPurchaseResult result;
    std::optional<std::vector<AppliedRewardData>> rewards;
    result.Success = shopModule->Process(item, rewards);
    if (rewards) result.Rewards = std::move(*rewards);
    co_return result;
}

engine::Task<ShopPurchaseResult> FreeAdShopElement::TryPurchase() {
    const FreeAdShopData* item = Data();
    if (!item || !shopModule) co_return ShopPurchaseResult{};
    if (shopModule->IsFreeAvailable(*item->Free.Get())) co_return co_await Process(*item->Free.Get());
    const bool noAds = _noAdsProvider && _noAdsProvider->NoAds();
    // A no-ads owner skips the readiness test but still goes through ShowAD, whose result decides
    // the grant.
    if (_advertisementManager && (noAds || _advertisementManager->IsReady())) {
        const bool watched = co_await _advertisementManager->ShowAD(item->Id(), false);
        if (!watched) co_return ShopPurchaseResult{};
        co_return co_await Process(*item->ByAd.Get());
    }
    if (_adNotLoaded) _adNotLoaded->Publish(AdNotLoadedEvent{});
    co_return ShopPurchaseResult{};
}

void FreeAdShopElement::OnSuccessfulPurchase(std::vector<AppliedRewardData> rewards) {
    const FreeAdShopData* item = Data();
    if (_analyticsProvider && item) {
        const ByAdShopData& byAd = *item->ByAd.Get();
        // Read after Process has run, and ads follow the free claims: with a maximum of 5, a count
        // still at 5 means a free claim, while 4 after the first ad reports "Ad".
        const bool noAdUsed = shopModule->AdRemainedCount(byAd) == byAd.maxCountPerDay;
        ShopElementCommon::TrackPaymentCompleted(*_analyticsProvider, item->Id(), noAdUsed ? "Free" : "Ad",
                                                 0);
    }
    // Replaces the base version without consulting _showRewardWindow, so that field has no effect
    // on this cell.
    ShowRewards(std::move(rewards));
}

}  // namespace game
