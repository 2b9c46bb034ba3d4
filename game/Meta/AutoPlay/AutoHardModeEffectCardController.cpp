/*
 * Passes the automatic choice settings to the card event handler and, for challenges, publishes
 * the choice event after a delay. A ready challenge goes through PublishWithDelay, which owns the
 * cancellation source, to Publish, which waits and tests everything again. A non-null _delayCts
 * means that a publication is pending, and there is at most one. Cancelling the activation token
 * drops it and switches the handler's automatic choices off.
 */
#include "game/Meta/AutoPlay/AutoHardModeEffectCardController.h"

#include "engine/async/Delay.h"
#include "game/Battle/EffectCards/EffectCardEvents.h"
#include "game/Battle/EffectCards/ProgressionModes/HardMode/HardModeEffectCardEventHandler.h"

namespace game {

AutoHardModeEffectCardController::AutoHardModeEffectCardController() = default;

AutoHardModeEffectCardController::~AutoHardModeEffectCardController() {
    *_alive = false;
    _registration.reset();
    _challengeReady.reset();
    DropPending();
}

void AutoHardModeEffectCardController::Inject(HardModeEffectCardEventHandler& handler,
                                              engine::IPublisher<EffectCardChallengeChoiceEvent>& publisher) {
    _handler = &handler;
    _handlerLife = handler.Life();
    _publisher = &publisher;
}

void AutoHardModeEffectCardController::Enable(bool isWaveChoiceAutomated, bool isChallengeChoiceAutomated,
                                              engine::CancellationToken token) {
    if (!_handler) return;
    _registration.reset();
    // A publication left from the previous activation must not go out under the new settings.
    DropPending();
    _isAutoChallenge = isChallengeChoiceAutomated;
    _handler->SetAuto(isWaveChoiceAutomated, isChallengeChoiceAutomated);
    _challengeReady.emplace(_handler->OnChallengeReady.Subscribe([this, token] {
        if (_isAutoChallenge) PublishWithDelay(ChallengeDelaySeconds, token);
    }));
    // The challenge may have become ready before the subscription above, so its present state is
    // asked as well.
    if (isChallengeChoiceAutomated && _handler->IsChallengeReady())
        PublishWithDelay(ChallengeDelaySeconds, token);
    _registration.emplace(token.Register([this, alive = _alive] {
        if (*alive) OnCancelled();
    }));
}

void AutoHardModeEffectCardController::DropPending() {
    if (!_delayCts) return;
    _delayCts->Cancel();
    _delayCts.reset();
}

void AutoHardModeEffectCardController::PublishWithDelay(double delay, engine::CancellationToken token) {
    // The latest request wins: ready at 10 s would publish at 12.5 s, but a second signal at 11 s
    // moves that to 13.5 s.
    DropPending();
    // The linked source ends the wait both when the activation is cancelled and when DropPending
    // is called.
    _delayCts = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource({token}));
    Publish(delay, _delayCts->Token()).Forget();
}

engine::Task<void> AutoHardModeEffectCardController::Publish(double delay, engine::CancellationToken token) {
    const std::shared_ptr<bool> alive = _alive;
    const bool waited =
        co_await engine::Delay(delay, engine::DelayType::Scaled, token).SuppressCancellationThrow();
    // The alive flag is tested before _delayCts, which is a member and may be gone after the wait.
    if (!waited || !*alive || !_delayCts || _delayCts->IsCancellationRequested()) co_return;
    // Cleared before publishing, so that IsPublicationPending is already false when subscribers
    // run.
    _delayCts.reset();
    // The handler takes it as a press on the challenge button.
    if (!_handlerLife.expired() && _handler->IsChallengeReady())
        _publisher->Publish(EffectCardChallengeChoiceEvent{});
}

void AutoHardModeEffectCardController::OnCancelled() {
    DropPending();
    _challengeReady.reset();
    // At the battle scene's end the handler may be gone before auto play's token is cancelled.
    if (_handler && !_handlerLife.expired()) _handler->SetAuto(false, false);
}

}  // namespace game
