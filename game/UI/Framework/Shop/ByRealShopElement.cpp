/*
 * Sells an item through the store service and shows its prices. Setup writes the store's localized
 * price, Refresh sets the button each frame from the store's state, and TryPurchase awaits the
 * store instead of the base class's shop module. The static InProcess flag ties the cells
 * together: one cell raises it, the others see it in Refresh, and EndWait must run on both ways
 * out of the wait to lower it.
 */
#include "game/UI/Framework/Shop/ByRealShopElement.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/Core/App/Analytics/IPurchaseSourceTracker.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Progress/Economy/Shop/StoreService.h"
#include "game/UI/Framework/Shop/PurchaseWaitWindow.h"
#include "game/Utils/Extensions/CultureUtils.h"

namespace game {

void ByRealShopElement::Inject(ShopModule* shop, UiWindowsManager* windows, GameResourcesModule* resources,
                               IAnalyticsProvider* analytics, RewardWindowHelper* rewardWindows,
                               StoreService* store, IPurchaseSourceTracker* purchaseSources) {
    InjectBase(shop, windows, resources, analytics, rewardWindows);
    _store = store;
    _purchaseSources = purchaseSources;
}

Decimal ByRealShopElement::CurrentPriceDecimal() const {
    return _store && Data() ? _store->GetPrice(Data()->inAppId) : Decimal();
}

std::string ByRealShopElement::CurrentPrice() const {
    if (!_store || !Data()) return {};
    return CultureUtils::FormatPrice(_store->GetIsoCurrencyCode(Data()->inAppId), CurrentPriceDecimal());
}

Decimal ByRealShopElement::GetOldPrice() const {
    const ByRealShopData* item = Data();
    // Profit counts as a percentage of the current price: price 4 with profit 250 gives 4 * 2.5 =
    // 10. Tested first, so it wins for an item that has both.
    if (const auto* withOld = dynamic_cast<const IWithOldPrice*>(item))
        return Decimal(CurrentPriceDecimal().ToDouble() * (withOld->Profit() / 100.0));
    // A discount of 60 turns price 4 into 4 / 0.4 = 10. Values of 100 or more are kept out because
    // the divisor would be zero or negative, and they end at the error below.
    if (const auto* withDiscount = dynamic_cast<const IWithDiscount*>(item);
        withDiscount && withDiscount->Discount() < 100)
        return Decimal(CurrentPriceDecimal().ToDouble() / (1.0 - withDiscount->Discount() / 100.0));
    engine::Log::Error("Could not find data");
    return Decimal();
}

std::string ByRealShopElement::OldPrice() const {
    if (!_store || !Data()) return {};
    return CultureUtils::FormatPrice(_store->GetIsoCurrencyCode(Data()->inAppId), GetOldPrice());
}

void ByRealShopElement::Setup(const ByRealShopData& shopData) {
    if (engine::Text* text = priceText.Get(); text && _store)
        text->SetText(_store->GetLocalizedPrice(shopData.inAppId));
}

void ByRealShopElement::Refresh() {
    if (engine::Button* button = purchaseBtn.Get())
        button->SetInteractable(_store && _store->IsInitialized() && !InProcess);
}

void ByRealShopElement::EndWait() {
    InProcess = false;
    if (engine::Button* button = purchaseBtn.Get()) button->SetInteractable(true);
    if (ui) ui->Destroy<PurchaseWaitWindow>();
}

engine::Task<ShopPurchaseResult> ByRealShopElement::TryPurchase() {
    const ByRealShopData* item = Data();
    if (!item || !_store || InProcess) co_return ShopPurchaseResult{};
    if (ui) ui->Show<PurchaseWaitWindow>();
    InProcess = true;
    if (engine::Button* button = purchaseBtn.Get()) button->SetInteractable(false);
    ShopPurchaseResult result;
    try {
        result = co_await _store->Purchase(*item);
    } catch (...) {
        // Lowers the shared flag and removes the wait window before rethrowing; otherwise one
        // failed purchase would block the real-money cells from then on.
        EndWait();
        throw;
    }
    EndWait();
    co_return result;
}

void ByRealShopElement::SendPurchasedEvent() {
    TrackPaymentCompletedEvent();
    if (!_purchaseSources || !Data()) return;
    // An empty source is sent as no value rather than as an empty string.
    const std::optional<std::string> source =
        PurchaseSource().empty() ? std::nullopt : std::optional<std::string>(PurchaseSource());
    _purchaseSources->TrackPurchaseSourceEvent(Data()->inAppId, source);
}

}  // namespace game
