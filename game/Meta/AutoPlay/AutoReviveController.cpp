/*
 * Answers a revive offer by publishing an automatic UseReviveEvent once the configured delay has
 * passed. Enable subscribes to the offer and to revives taken by hand; the first starts
 * ReviveLater with a fresh source in _delayCts, the second cancels it through Stop. The end of the
 * activation stops everything.
 */
#include "game/Meta/AutoPlay/AutoReviveController.h"

#include "engine/async/Delay.h"
#include "game/Meta/AutoPlay/Data/AutoPlayConfig.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/INoAdsProvider.h"
#include "game/Progress/Levels/Events/LevelEvents.h"
#include "game/UI/Revive/ReviveEvents.h"

namespace game {

AutoReviveController::AutoReviveController() = default;

AutoReviveController::~AutoReviveController() {
    *_alive = false;
    _subscriptions.clear();
    Stop();
}

void AutoReviveController::Inject(INoAdsProvider& noAds, const AutoPlayConfig& config,
                                  engine::ISubscriber<StartReviveEvent>& started,
                                  engine::ISubscriber<UseReviveEvent>& used,
                                  engine::IPublisher<UseReviveEvent>& use) {
    _noAds = &noAds;
    _config = &config;
    _started = &started;
    _used = &used;
    _use = &use;
}

void AutoReviveController::Enable(engine::CancellationToken activation) {
    _subscriptions.clear();
    Stop();
    if (!_noAds || !_noAds->NoAds() || !_started) return;
    _activation = activation;
    _subscriptions.push_back(_started->Subscribe([this](const StartReviveEvent&) {
        // A new offer replaces a wait still running, so at most one automatic revive is pending.
        Stop();
        _delayCts = std::make_unique<engine::CancellationTokenSource>(
            engine::CancellationTokenSource::CreateLinkedTokenSource({_activation}));
        ReviveLater(_delayCts->Token()).Forget();
    }));
    // The filter lets only revives taken by hand through; the controller's own event has IsAuto
    // set and is passed over.
    _subscriptions.push_back(_used->Subscribe([this](const UseReviveEvent&) { Stop(); },
                                              [](const UseReviveEvent& e) { return !e.IsAuto; }));
    _cancelled = activation.Register([this, alive = _alive] {
        if (!*alive) return;
        _subscriptions.clear();
        Stop();
    });
}

void AutoReviveController::Stop() {
    if (!_delayCts) return;
    _delayCts->Cancel();
    _delayCts.reset();
}

engine::Task<void> AutoReviveController::ReviveLater(engine::CancellationToken token) {
    const std::shared_ptr<bool> alive = _alive;
    const bool waited = co_await engine::Delay(_config->ReviveDelay, engine::DelayType::Unscaled, token)
                            .SuppressCancellationThrow();
    // A cancelled wait leaves here without touching _delayCts, which may already belong to a newer
    // offer.
    if (!waited || !*alive) co_return;
    // Cleared before publishing: if a handler of the event opens another offer, the source made
    // for it is not thrown away here.
    _delayCts.reset();
    _use->Publish(UseReviveEvent{true});
}

}  // namespace game
