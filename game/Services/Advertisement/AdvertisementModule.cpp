/*
 * Decides when the no-ads offer interrupts a rewarded ad, using a weighted count in the saved
 * state. AdvertisementManager awaits TryShowNoAdsBuyPopUp before each ad and then calls
 * TrackAdWatch with the outcome; Reset makes the offer due again.
 */
#include "game/Services/Advertisement/AdvertisementModule.h"

#include "engine/async/FrameAwaiters.h"
#include "game/Data/Advertisement/AdvertisementsNoAdsConfig.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/INoAdsProvider.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/ISubscriptionBuyPopUpOpener.h"

namespace game {

AdvertisementModule::AdvertisementModule(LazyState<AdvertisementModuleState>& state,
                                         const AdvertisementsNoAdsConfig& config,
                                         INoAdsProvider& noAdsProvider,
                                         ISubscriptionBuyPopUpOpener& idleSubscriptionsModule)
    : MetaModuleBase(state, "AdvertisementModule"),
      _advertisementsNoAdsConfig(config),
      _noAdsProvider(noAdsProvider),
      _idleSubscriptionsModule(idleSubscriptionsModule) {
    config.Validate();
}

bool AdvertisementModule::ShowNoAdsBuyPopUp() {
    const AdvertisementModuleState& state = State();
    // With AdsCount 3 and FailedAdWatchStep 0.5, two watched and two failed ads give 3.0 and make
    // the offer due.
    return !state.NoAdsBuyWindowShown ||
           state.TrackedAdsWatchCount >= static_cast<float>(_advertisementsNoAdsConfig.AdsCount);
}

void AdvertisementModule::TrackAdWatch(bool success) {
    State().TrackedAdsWatchCount += success ? 1.0f : _advertisementsNoAdsConfig.FailedAdWatchStep;
    State().SetChanged();
}

engine::Task<void> AdvertisementModule::TryShowNoAdsBuyPopUp(UiWindowsManager&) {
    if (_noAdsProvider.NoAds() || !ShowNoAdsBuyPopUp()) co_return;
    AdvertisementModuleState& state = State();
    // The state is updated before the popup opens, so the offer counts as shown however the player
    // leaves it, and a second call during the wait finds it no longer due.
    state.HasEverShownNoAdsBuyWindow = true;
    state.NoAdsBuyWindowShown = true;
    state.TrackedAdsWatchCount = 0;
    state.SetChanged();
    co_await _idleSubscriptionsModule.OpenSubscriptionBuyPopUp(SubscriptionType::NoAds, "subscription_popup",
                                                               false);
    co_await engine::NextFrame();
}

void AdvertisementModule::Reset() {
    // HasEverShownNoAdsBuyWindow is left alone, since it must survive resets.
    State().TrackedAdsWatchCount = 0;
    State().NoAdsBuyWindowShown = false;
    State().SetChanged();
}

}  // namespace game
