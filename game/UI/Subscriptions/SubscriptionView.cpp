/*
 * Shows one subscription's state in a shop cell and lets the player claim its daily rewards or
 * start its purchase. The module owns the state: its StateChanged event leads through UpdateView
 * to Setup, which redraws marks, texts and button from fresh queries. Injection must come before
 * Start, as Start subscribes to that event only if the module is there. Derived views change
 * behaviour through the virtual steps that Setup calls.
 */
#include "game/UI/Subscriptions/SubscriptionView.h"

#include <string>

#include "engine/di/Injectable.h"
#include "game/Battle/RunAnalytics/AnalyticsUIExtensions.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Economy/Shop/StoreService.h"
#include "game/Progress/IdleMonetization/Subscriptions/Data/Products/SubscriptionProductBase.h"
#include "game/Progress/IdleMonetization/Subscriptions/Module/IdleSubscriptionsModule.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

void SubscriptionView::Inject(IdleSubscriptionsModule* module, ILocalizationManager* localization,
                              ILocksResolver* locks) {
    Module = module;
    LocalizationManager = localization;
    LocksResolver = locks;
}

// The arguments of Inject default to null, hence the tests of Module, LocalizationManager and
// LocksResolver in the methods below.
void SubscriptionView::InjectFrom(engine::Container& resolver) {
    ByRealShopElement::InjectFrom(resolver);
    engine::detail::InjectMethod(*this, resolver);
}

SubscriptionType SubscriptionView::Type() const {
    const SubscriptionBase* subscription = _subscription.Get();
    // None stands for a cell without a definition, and it is what the module queries then receive.
    return subscription ? subscription->SubscriptionType() : SubscriptionType::None;
}

const SubscriptionProductBase* SubscriptionView::Base() const {
    // Null if the cell has no product yet or its product is not a subscription.
    return dynamic_cast<const SubscriptionProductBase*>(Data());
}

bool SubscriptionView::IsBought() const {
    return Module && Module->IsSubscriptionActive(Type());
}

bool SubscriptionView::IsPermanent() const {
    return Module && Module->HasPermanentSubscription(Type());
}

bool SubscriptionView::HasUnclaimedRewards() const {
    return Module && Module->GetUnclaimedDailyRewardsCount(Type()) > 0;
}

bool SubscriptionView::StoreReady() const {
    return Store() && Store()->IsInitialized() && !InProcess;
}

void SubscriptionView::Start() {
    ByRealShopElement::Start();
    if (ButtonWithStates* button = _button.Get())
        button->AddListener([this] { OnButtonClick(); }).AddTo(DestroyCancellationToken());
    if (engine::Button* info = _infoButton.Get()) {
        info->OnClick()
            .AddListener([this] {
                // The callback is looked up at the click, so Subscribe may come after Start.
                // Without a callback the click does nothing.
                if (_showInfoPanel && _subscription.Get()) _showInfoPanel(*_subscription.Get());
            })
            .AddTo(DestroyCancellationToken());
    }
    if (Module) _stateChanged.emplace(Module->StateChanged.Subscribe([this] { UpdateView(); }));
}

void SubscriptionView::OnEnable() {
    ByRealShopElement::OnEnable();
    if (!Module) return;
    ChangeButtonState();
    OnLanguageChanged();
}

void SubscriptionView::OnDestroy() {
    // The event's callback captures this view, so the subscription must not outlast it.
    _stateChanged.reset();
}

void SubscriptionView::UpdateView() {
    // Before the cell has product data there is nothing to rebuild.
    if (const ByRealShopData* current = Data()) Setup(*current);
}

void SubscriptionView::Setup(const ByRealShopData& shopData) {
    const SubscriptionBase* subscription = _subscription.Get();
    // The lock is checked before the base fills the cell, so a locked subscription is hidden with
    // its contents untouched. No definition or no resolver counts as unlocked.
    if (subscription && LocksResolver && !LocksResolver->IsUnlocked(subscription->ShowLock.get())) {
        GetObject().SetActive(false);
        return;
    }
    ByRealShopElement::Setup(shopData);
    const bool bought = IsBought();
    if (engine::SceneObject* activated = _activated.Get()) activated->SetActive(bought);
    if (engine::SceneObject* notActivated = _notActivated.Get()) notActivated->SetActive(!bought);
    SetupDailyRewards();
    OnLanguageChanged();
    ChangeButtonState();
}

void SubscriptionView::Refresh() {
    ByRealShopElement::Refresh();
    // An owned pass keeps its button usable without the store, since claiming doesn't go through
    // it. Otherwise the store must be initialized with no purchase in process.
    if (ButtonWithStates* button = _button.Get()) button->SetInteractable(IsBought() || StoreReady());
}

void SubscriptionView::SetupDailyRewards() {
    const SubscriptionBase* subscription = _subscription.Get();
    if (!subscription) return;
    const bool collected = Collected();
    // Places and rewards are paired by index. With five places and three rewards, the last two
    // places are hidden; rewards beyond the last place are not displayed.
    for (std::size_t i = 0; i < _dailyRewardsInPlace.size(); ++i) {
        DailyRewardCollectable* view = _dailyRewardsInPlace[i].Get();
        if (!view) continue;
        const bool used = i < subscription->DailyRewards.size();
        view->GetObject().SetActive(used);
        if (!used) continue;
        view->Setup(subscription->DailyRewards[i]);
        view->SetCollectedState(collected);
    }
}

void SubscriptionView::ChangeButtonState() {
    ButtonWithStates* button = _button.Get();
    if (!button) return;
    using State = ButtonWithStates::ButtonState;
    const bool bought = IsBought();
    const bool unclaimed = HasUnclaimedRewards();
    // Unclaimed days can remain while the pass is not active, and claiming them takes precedence
    // over buying. With 2 days left the button is Enabled; with 0 it is EnabledToBuy if the pass
    // is not active and Disabled if it is.
    if (!bought) {
        button->ChangeState(unclaimed ? State::Enabled : State::EnabledToBuy);
    } else {
        button->ChangeState(unclaimed ? State::Enabled : State::Disabled);
    }
}

void SubscriptionView::OnLanguageChanged() {
    const SubscriptionBase* subscription = _subscription.Get();
    if (!subscription || !LocalizationManager) return;
    if (engine::Text* title = _title.Get())
        title->SetText(LocalizationManager->Localize(*subscription).first);
    if (unclaimedRewardsCountText.Get()) UpdateUnclaimedRewardsCountText();
}

void SubscriptionView::UpdateUnclaimedRewardsCountText() {
    engine::Text* text = unclaimedRewardsCountText.Get();
    const SubscriptionBase* subscription = _subscription.Get();
    if (!text || !subscription || !Module) return;
    // The counter stays visible after the pass ends for as long as days remain to be claimed.
    text->GetObject().SetActive(IsBought() || HasUnclaimedRewards());
    // With 3 unclaimed days and a limit of 7 the text receives "3/7". LocalizationManager is not
    // tested here, so a caller must do so first, as OnLanguageChanged does.
    const std::string count = std::to_string(Module->GetUnclaimedDailyRewardsCount(Type())) + "/" +
                              std::to_string(subscription->RewardAccumulationLimitDays);
    text->SetText(StringFormat::Format(LocalizationManager->Localize(NotClaimedFormatKey), {count}));
}

bool SubscriptionView::TryPurchaseSubscription() {
    // An active pass that is not permanent can still be bought again, for instance to move to the
    // permanent variant.
    if (IsBought() && IsPermanent()) return false;
    // Set before the purchase starts, because OnSuccessfulPurchase tests it to decide whether to
    // report the payment.
    _buySubscriptionReference = Data();
    PurchaseExternally();
    return true;
}

void SubscriptionView::TryClaimRewards() {
    if (!Module) return;
    std::vector<AppliedRewardData> rewards;
    // A refused claim changes neither the marks nor the button and shows no rewards.
    if (!Module->ClaimDailyRewards(Type(), rewards)) return;
    // Asked again after the claim, so the marks reflect the new count. They are set only if the
    // pass is active and no days remain.
    const bool collected = Collected();
    for (const auto& view : _dailyRewardsInPlace)
        if (DailyRewardCollectable* shown = view.Get()) shown->SetCollectedState(collected);
    ChangeButtonState();
    ShowRewards(std::move(rewards));
}

// SendPurchasedEvent is overridden as empty, so the base's own call reports nothing. The
// explicitly qualified call at the end bypasses that override and sends the report once the cell
// has been rebuilt.
void SubscriptionView::OnSuccessfulPurchase(std::vector<AppliedRewardData> rewards) {
    ByRealShopElement::OnSuccessfulPurchase(std::move(rewards));
    if (const ByRealShopData* current = Data()) Setup(*current);
    // The payment and its source are reported for the product this purchase bought.
    if (_buySubscriptionReference) ByRealShopElement::SendPurchasedEvent();
}

}  // namespace game
