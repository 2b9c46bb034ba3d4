/*
 * Waits out a delay after a quick-ad offer is shown, then asks the grants service for its reward.
 * Inject has to run before Enable, which subscribes to the offer events: showing an offer starts a
 * countdown, a claim stops it, and the opening and closing of the offer's window stop and resume
 * it. The source in _delayCts stands for the current countdown and is replaced with each new one.
 * Both the end of the activation and the destructor drop the subscriptions and the countdown.
 */
#include "game/Meta/AutoPlay/AutoQuickAdController.h"

#include <utility>

#include <string>

#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/ResolutionException.h"
#include "game/Battle/QuickAds/IQuickAdGrants.h"
#include "game/Battle/QuickAds/QuickAdData.h"
#include "game/Battle/QuickAds/QuickAdEvents.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Data/Idle/QuickAds/QuickAdPetVariant.h"
#include "game/Data/Idle/QuickAds/QuickAdResourceVariant.h"
#include "game/Meta/AutoPlay/Data/AutoPlayConfig.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/INoAdsProvider.h"

namespace game {

AutoQuickAdController::AutoQuickAdController() = default;

// The flag falls before the countdown is cancelled, so a Countdown that resumes from the
// cancellation finds it false and leaves before it touches a member.
AutoQuickAdController::~AutoQuickAdController() {
    *_alive = false;
    _subscriptions.clear();
    StopCountdown();
}

void AutoQuickAdController::Inject(engine::Container& resolver, INoAdsProvider& noAds,
                                   const AutoPlayConfig& config, ITimeProvider& timeProvider,
                                   engine::ISubscriber<ShowQuickAdEvent>& shown,
                                   engine::ISubscriber<QuickAdClaimedEvent>& claimed,
                                   engine::ISubscriber<QuickAdModalOpenedEvent>& opened,
                                   engine::ISubscriber<QuickAdModalClosedEvent>& closed) {
    _resolver = &resolver;
    _noAds = &noAds;
    _config = &config;
    _timeProvider = &timeProvider;
    _shown = &shown;
    _claimed = &claimed;
    _opened = &opened;
    _closed = &closed;
}

void AutoQuickAdController::Enable(engine::CancellationToken activation) {
    // Enabling again starts afresh; without this, one offer would reach the handlers of two
    // activations.
    _subscriptions.clear();
    StopCountdown();
    if (!_noAds || !_noAds->NoAds() || !_shown) return;
    _activation = activation;
    // The delay is read once and copied into the handlers, so a changed config counts only from
    // the next Enable.
    const engine::TimeSpan delay = engine::TimeSpan::FromSeconds(_config->QuickAdClaimDelay);
    _subscriptions.push_back(
        _shown->Subscribe([this, delay](const ShowQuickAdEvent& e) { StartCountdown(e.Data, delay); }));
    _subscriptions.push_back(_claimed->Subscribe([this](const QuickAdClaimedEvent&) { StopCountdown(); }));
    _subscriptions.push_back(_opened->Subscribe([this, delay](const QuickAdModalOpenedEvent&) {
        if (!_delayCts) return;
        StopCountdown();
        // With a delay of 2 s and a window opened 0.5 s after the offer was shown, 1.5 s are kept
        // for the closing.
        _remainingDelayTime = delay - (_timeProvider->GetTime() - _delayStartTime);
    }));
    _subscriptions.push_back(_closed->Subscribe([this](const QuickAdModalClosedEvent& e) {
        if (!e.RewardClaimed) StartCountdown(e.Data, _remainingDelayTime);
    }));
    // The callback holds its own reference to the flag, which therefore stays readable even if the
    // controller is already destroyed.
    _cancelled = activation.Register([this, alive = _alive] {
        if (!*alive) return;
        _subscriptions.clear();
        StopCountdown();
    });
}

void AutoQuickAdController::StopCountdown() {
    if (!_delayCts) return;
    _delayCts->Cancel();
    _delayCts.reset();
}

void AutoQuickAdController::StartCountdown(std::shared_ptr<const QuickAdData> data,
                                           engine::TimeSpan duration) {
    StopCountdown();
    _delayStartTime = _timeProvider->GetTime();
    // Linked to the activation: the wait ends when either StopCountdown or the activation cancels
    // it.
    _delayCts = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource({_activation}));
    Countdown(std::move(data), duration, _delayCts->Token()).Forget();
}

engine::Task<void> AutoQuickAdController::Countdown(std::shared_ptr<const QuickAdData> data,
                                                    engine::TimeSpan duration,
                                                    engine::CancellationToken token) {
    const std::shared_ptr<bool> alive = _alive;
    const bool waited = co_await engine::Delay(duration.TotalSeconds(), engine::DelayType::Unscaled, token)
                            .SuppressCancellationThrow();
    // The order matters: _delayCts is a member and may be read only once the flag shows that the
    // controller still exists.
    if (!waited || !*alive || !_delayCts || _delayCts->IsCancellationRequested() || !data) co_return;
    // No ad is shown: the grant announces the claim as a claim by the player does.
    IQuickAdGrants* grants = Grants();
    if (!grants) co_return;
    // The class of the variant selects the grant; an offer of another class, or without a variant,
    // gives nothing.
    if (dynamic_cast<const QuickAdResourceVariant*>(data->Variant)) {
        grants->GrantResources(data, data->IsDoubled);
    } else if (dynamic_cast<const QuickAdPetVariant*>(data->Variant)) {
        grants->GrantPet(data);
    }
}

IQuickAdGrants* AutoQuickAdController::Grants() {
    if (_grants || !_resolver) return _grants;
    // A failed resolve is logged and leaves _grants null, so the next claim tries again; a service
    // once found is kept.
    try {
        _grants = _resolver->TryResolve<IQuickAdGrants>();
    } catch (const engine::ResolutionException& error) {
        engine::Log::Error(std::string("Auto play cannot claim quick ads: ") + error.what());
    }
    return _grants;
}

}  // namespace game
