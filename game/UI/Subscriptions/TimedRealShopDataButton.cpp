/*
 * Shows a timed offer on the home screen and counts its current step down. Start checks that the
 * offer applies and wires the events, then SetupData loads the step and sets badge, timer and
 * name. Update rewrites the countdown and calls SetupData again when the step runs out, so steps
 * follow one another without a restart. A tap opens the no-ads pop-up, and a purchase that grants
 * no ads hides the button.
 */
#include "game/UI/Subscriptions/TimedRealShopDataButton.h"

#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/INoAdsProvider.h"
#include "game/Progress/IdleMonetization/Subscriptions/Data/Products/SubscriptionProductBase.h"
#include "game/Progress/IdleMonetization/Subscriptions/Module/IdleSubscriptionsModule.h"
#include "game/Progress/IdleMonetization/TimedRealPurchases/TimedRealPurchasesModule.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

void TimedRealShopDataButton::Inject(TimedRealPurchasesModule* timedRealPurchases, INoAdsProvider* noAds,
                                     engine::ISubscriber<ItemPurchasedEvent>* purchases,
                                     ILocksResolver* locks, IdleSubscriptionsModule* subscriptions) {
    _timedRealPurchasesModule = timedRealPurchases;
    _noAds = noAds;
    _purchases = purchases;
    _locksResolver = locks;
    _subscriptions = subscriptions;
}

void TimedRealShopDataButton::Start() {
    // The timed module and the offer definition are required, and SetupData relies on this check
    // when it uses both without one of its own. A missing no-ads provider or locks resolver does
    // not hide the button.
    if (!_timedRealPurchasesModule || !timedRealShopData.Get() || (_noAds && _noAds->NoAds()) ||
        (_locksResolver && !_locksResolver->IsUnlocked(buttonLock.get()))) {
        Disable();
        return;
    }
    if (engine::Button* pressed = button.Get()) {
        pressed->OnClick()
            .AddListener([this] {
                if (_subscriptions)
                    _subscriptions->OpenSubscriptionBuyPopUp(SubscriptionType::NoAds, "main_page", true)
                        .Forget();
                // The pop-up is not awaited, so the badge goes out on the tap itself, not when the
                // pop-up closes.
                TogglePoi(false);
            })
            .AddTo(DestroyCancellationToken());
    }
    if (_purchases) {
        _disposable.emplace(_purchases->Subscribe([this](const ItemPurchasedEvent& e) {
            // The cast yields null for other products, and for an event without data, so those are
            // ignored. NoAds() must also confirm the ownership before the button goes.
            if (dynamic_cast<const NoAdsSubscriptionProduct*>(e.Data) && _noAds && _noAds->NoAds()) Disable();
        }));
    }
    SetupData();
}

void TimedRealShopDataButton::SetupData() {
    bool isNew = false;
    // The call reports through `_startTime` when the step began and through `isNew` whether it has
    // just started; TimeLeft below needs that start time.
    _timedData = _timedRealPurchasesModule->GetShopData(*timedRealShopData.Get(), _startTime, isNew);
    if (!_timedData) {
        Disable();
        return;
    }
    TogglePoi(isNew);
    const engine::TimeSpan left = _timedRealPurchasesModule->TimeLeft(*_timedData, _startTime);
    _timeLeftInSeconds = static_cast<std::int32_t>(left.TotalSeconds());
    // With 90 seconds left and HideTimer unset the timer shows and the name hides; with nothing
    // left, or with HideTimer set, it is the other way round.
    _showTimer = left.Ticks() > 0 && !_timedData->HideTimer;
    if (engine::SceneObject* container = timerContainer.Get()) container->SetActive(_showTimer);
    if (engine::SceneObject* name = buttonNameText.Get()) name->SetActive(!_showTimer);
    if (_showTimer) WriteTimer(left);
}

void TimedRealShopDataButton::Update() {
    if (!_showTimer || !_timedData) return;
    const engine::TimeSpan left = _timedRealPurchasesModule->TimeLeft(*_timedData, _startTime);
    if (left.Ticks() <= 0) {
        // Loads whatever step follows. If that one has no time to show, or there is none, the
        // first check in Update ends the counting.
        SetupData();
        return;
    }
    const auto seconds = static_cast<std::int32_t>(left.TotalSeconds());
    // A reading above the last one is skipped, so the countdown never climbs within a step: after
    // 59, a reading of 61 leaves the text alone. SetupData stores a fresh figure, so the next step
    // may begin higher.
    if (seconds > _timeLeftInSeconds) return;
    _timeLeftInSeconds = seconds;
    WriteTimer(left);
}

void TimedRealShopDataButton::WriteTimer(engine::TimeSpan left) {
    if (engine::Text* text = timer.Get()) text->SetText(FormatExtensions::PrettifyShort(left, true, true));
}

void TimedRealShopDataButton::TogglePoi(bool shown) {
    if (engine::SceneObject* badge = poi.Get()) badge->SetActive(shown);
    SetPoiEnabled(shown);
}

}  // namespace game
