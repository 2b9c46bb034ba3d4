/*
 * Runs a pass cell that sells two products, a week and a permanent one, through the base class's
 * single `data` item. Outside a purchase, SetupVariants points `data` at the variant to present; a
 * tap on a buy button points it at the tapped one and starts the base purchase. Setup fills both
 * variant views and the timer objects before handing over to the base, while Refresh and
 * ChangeButtonState keep texts and buttons in step with the store and the subscription state.
 * Nearly every scene reference may be unset, so each is checked before use.
 */
#include "game/UI/Subscriptions/SubscriptionViewWithVariants.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "game/Progress/Economy/Shop/ShopModule.h"
#include "game/Progress/Economy/Shop/StoreService.h"
#include "game/Progress/IdleMonetization/Subscriptions/Module/IdleSubscriptionsModule.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

// `data` gets the permanent product before the base Start runs, so the base starts with an item in
// place. Both listeners capture `this` and are tied to the destroy token, which keeps them from
// outliving the cell.
void SubscriptionViewWithVariants::Start() {
    data = DefinitionRef<ByRealShopData>(_foreverData.Get());
    SubscriptionView::Start();
    if (PassView* week = _oneWeekView.Get(); week && week->_bonusButton.Get()) {
        week->_bonusButton.Get()
            ->OnClick()
            .AddListener([this] { BuyVariant(_oneWeekData.Get()); })
            .AddTo(DestroyCancellationToken());
    }
    if (PassView* forever = _foreverView.Get(); forever && forever->_bonusButton.Get()) {
        forever->_bonusButton.Get()
            ->OnClick()
            .AddListener([this] { BuyVariant(_foreverData.Get()); })
            .AddTo(DestroyCancellationToken());
    }
}

// TryPurchaseSubscription takes no product, so `data` has to be switched first. The IsPurchasing
// check stops a second tap from swapping the item under a running purchase.
void SubscriptionViewWithVariants::BuyVariant(const SubscriptionProductBase* product) {
    if (!product || IsPurchasing()) return;
    data = DefinitionRef<ByRealShopData>(product);
    TryPurchaseSubscription();
}

// SetupVariants may replace `data`, so it must come before the base call, which then receives the
// new item; `shopData` is used only when Data() gives null.
void SubscriptionViewWithVariants::Setup(const ByRealShopData& shopData) {
    SetupVariants();
    if (_moveTimer) UpdateTimerObj();
    SubscriptionView::Setup(Data() ? *Data() : shopData);
}

void SubscriptionViewWithVariants::SetupVariant(PassView* view, const SubscriptionProductBase* product) {
    if (!view || !product) return;
    view->SetBonusInfo(product->FirstPurchaseRewards,
                       Store() ? Store()->GetLocalizedPrice(product->InAppId()) : "");
    // One earlier purchase of this product is enough to switch the look; without a shop module it
    // counts as never bought.
    view->ChangeVisualBasedOnFirstPurchase(shopModule && shopModule->GetBoughtCount(product->Id()) > 0);
}

void SubscriptionViewWithVariants::SetupVariants() {
    // Not while a purchase runs: the cell's item is the product being bought.
    if (!IsPurchasing()) {
        // A pass not yet bought presents the week; once bought, even if only for a week, the
        // permanent product takes its place as the one left to sell.
        const SubscriptionProductBase* shown = IsBought() ? _foreverData.Get() : _oneWeekData.Get();
        if (shown) data = DefinitionRef<ByRealShopData>(shown);
    }
    SetupVariant(_oneWeekView.Get(), _oneWeekData.Get());
    SetupVariant(_foreverView.Get(), _foreverData.Get());
}

void SubscriptionViewWithVariants::UpdateTimerObj() {
    const bool permanent = IsPermanent();
    if (engine::Text* timer = _timer.Get()) {
        // The timer's parent is switched, not the text alone, so whatever else sits under that
        // parent disappears with it.
        if (engine::SceneObject* parent = timer->GetObject().Parent()) parent->SetActive(!permanent);
    }
    if (engine::Text* activated = _activatedSub.Get()) activated->GetObject().SetActive(permanent);
}

void SubscriptionViewWithVariants::Refresh() {
    SubscriptionView::Refresh();
    const bool ready = Store() && Store()->IsInitialized() && !InProcess;
    if (PassView* week = _oneWeekView.Get()) week->ButtonActive(ready);
    if (PassView* forever = _foreverView.Get()) forever->ButtonActive(ready);
    // Only a running timed period writes the countdown; in other states the text keeps its last
    // value.
    if (engine::Text* timer = _timer.Get(); timer && Module && IsBought() && !IsPermanent())
        timer->SetText(FormatExtensions::Prettify(Module->TimeLeft(Type()), false));
}

// The claim button takes the place of the week's buy button. Example: a week is running and its
// rewards are collected, so the claim button shows but is disabled, the week button is hidden, the
// permanent one stays and the label reads "+". With no claim button set, the week button stays
// visible.
void SubscriptionViewWithVariants::ChangeButtonState() {
    const bool bought = IsBought();
    const bool shown = bought || HasUnclaimedRewards();
    ButtonWithStates* claim = _button.Get();
    if (claim) claim->GetObject().SetActive(shown);
    if (PassView* week = _oneWeekView.Get()) week->ButtonVisible(!shown || !claim);
    if (PassView* forever = _foreverView.Get()) forever->ButtonVisible(!IsPermanent());
    if (engine::Text* label = _oneMonthLabel.Get())
        label->SetText(bought && !IsPermanent() ? PlusPrefix : "");
    SetupVariant(_oneWeekView.Get(), _oneWeekData.Get());
    SetupVariant(_foreverView.Get(), _foreverData.Get());
    if (claim && shown) {
        // Here `shown` is true, so a pass that is not bought must have unclaimed rewards; Disabled
        // is left for a bought pass with nothing to claim.
        claim->ChangeState(!bought || HasUnclaimedRewards() ? ButtonWithStates::ButtonState::Enabled
                                                            : ButtonWithStates::ButtonState::Disabled);
    }
}

}  // namespace game
