/*
 * Shows and sells a cell priced in a wallet resource. Refresh polls the wallet each frame and
 * displays the alternative price once it is affordable, otherwise the normal one; TryPurchase
 * repeats the test at the press, may divert to the replenish window, and otherwise passes to the
 * base purchase.
 */
#include "game/UI/Framework/Shop/ByInGameShopElement.h"

#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/UI/Framework/Shop/ReplenishWindow.h"

namespace game {

void ByInGameShopElement::Inject(ShopModule* shop, UiWindowsManager* windows, GameResourcesModule* resources,
                                 IAnalyticsProvider* analytics, RewardWindowHelper* rewardWindows) {
    InjectBase(shop, windows, resources, analytics, rewardWindows);
}

void ByInGameShopElement::Refresh() {
    const ByInGameShopData* item = Data();
    if (!item || !_gameResourcesModule) return;
    engine::Button* button = purchaseBtn.Get();
    const PriceElement& alternative = item->alternativePrice;
    if (alternative.Res()) {
        const bool enough = _gameResourcesModule->HasEnough(alternative);
        UpdatePOI(enough);
        if (enough) {
            if (PriceElementView* price = priceView.Get())
                price->Setup(alternative,
                             static_cast<std::int32_t>(_gameResourcesModule->Count(*alternative.Res())),
                             true);
            if (button) button->SetInteractable(!IsPurchasing());
            return;
        }
    } else {
        UpdatePOI(false);
    }
    if (PriceElementView* price = priceView.Get())
        price->Setup(item->price, _gameResourcesModule->HasEnough(item->price));
    // The button stays on even when the price is out of reach, because the press is what leads to
    // the replenish window.
    if (button) button->SetInteractable(!IsPurchasing());
}

engine::Task<ShopPurchaseResult> ByInGameShopElement::TryPurchase() {
    const ByInGameShopData* item = Data();
    if (!item || !_gameResourcesModule) co_return ShopPurchaseResult{};
    const PriceElement& alternative = item->alternativePrice;
    const bool alternativeAffordable = alternative.Res() && _gameResourcesModule->HasEnough(alternative);
    // TryOpenWindow comes last since it has a side effect: with price 100, wallet 60 and no
    // alternative it is asked to open the window, and if it returns false the purchase goes on to
    // the shop module.
    if (!alternativeAffordable && !_gameResourcesModule->HasEnough(item->price) && ui &&
        ReplenishWindow::TryOpenWindow(item->price.Res(), *ui))
        co_return ShopPurchaseResult{};
    co_return co_await BaseMetaShopElement<ByInGameShopData>::TryPurchase();
}

}  // namespace game
