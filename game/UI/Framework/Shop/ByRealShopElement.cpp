#include "game/UI/Framework/Shop/ByRealShopElement.h"

#include <optional>
#include <string>

#include "game/Battle/RunAnalytics/AnalyticsUIExtensions.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Progress/Economy/Shop/StoreService.h"
#include "game/UI/Framework/Shop/PurchaseWaitWindow.h"

namespace game {

void ByRealShopElement::Inject(ShopModule* shop, UiWindowsManager* windows, GameResourcesModule* resources,
                               IAnalyticsProvider* analytics, RewardWindowHelper* rewardWindows,
                               StoreService* store, AnalyticsUIExtensions* windowAnalytics) {
    InjectBase(shop, windows, resources, analytics, rewardWindows);
    _store = store;
    _windowAnalytics = windowAnalytics;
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
        EndWait();
        throw;
    }
    EndWait();
    co_return result;
}

void ByRealShopElement::SendPurchasedEvent() {
    TrackPaymentCompletedEvent();
    if (!_windowAnalytics || !Data()) return;
    const std::optional<std::string> source =
        PurchaseSource().empty() ? std::nullopt : std::optional<std::string>(PurchaseSource());
    _windowAnalytics->TrackPurchaseSourceEvent(Data()->inAppId, source);
}

}  // namespace game
