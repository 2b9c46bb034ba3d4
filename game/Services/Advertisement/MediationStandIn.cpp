/*
 * Simulates the mediation service from settings: after an initialisation delay it signals ready,
 * then loads and plays ads as configured. Results reach the owner only through the On callbacks,
 * each tested before use, and some fire inside the call that caused them.
 */
#include "game/Services/Advertisement/MediationStandIn.h"

#include "engine/async/Delay.h"
#include "engine/async/FrameAwaiters.h"
#include "engine/scene/SceneObject.h"
#include "game/Core/App/StandIns/PlatformStandInsConfig.h"

namespace game {

MediationStandIn::MediationStandIn(const PlatformStandInsConfig& settings,
                                   std::function<void()> onInitialized)
    : _settings(settings) {
    Initialise(std::move(onInitialized), _lifetime.Token()).Forget();
}

MediationStandIn::~MediationStandIn() {
    // Ends a running initialisation or ad, so neither calls back into an owner that is being
    // destroyed.
    _lifetime.Cancel();
}

engine::Task<void> MediationStandIn::Initialise(std::function<void()> onInitialized,
                                                engine::CancellationToken token) {
    co_await engine::Delay(_settings.MediationInitDelay, engine::DelayType::Unscaled, token);
    if (onInitialized) onInitialized();
}

bool MediationStandIn::IsTestAdMode() const {
    return _settings.TestAdMode;
}

void MediationStandIn::LoadRewardedAd() {
    if (_ready) return;
    if (_settings.AdLoads) {
        _ready = true;
    } else if (OnFailedToLoad) {
        OnFailedToLoad("No fill");
    }
}

void MediationStandIn::ShowRewardedAd() {
    if (!_ready && !_settings.TestAdMode) {
        if (OnFailedToShow) OnFailedToShow("Ad not ready");
        return;
    }
    // The loaded ad is used up even when the show then fails, so another load is needed first,
    // except in test-ad mode.
    _ready = false;
    if (_settings.AdOutcome == StandInAdOutcome::FailedToShow) {
        if (OnFailedToShow) OnFailedToShow(_settings.FailMessage);
        return;
    }
    Play(_lifetime.Token()).Forget();
}

engine::Task<void> MediationStandIn::Play(engine::CancellationToken token) {
    engine::SceneObject& placeholder = engine::SceneObject::Create("AdPlaceholder");
    // Held through a Ref because the object may be destroyed during the wait; Get is checked
    // before destroying it.
    engine::Ref<engine::SceneObject> screen(placeholder);
    if (OnImpression) OnImpression(_settings.ImpressionNetwork, _settings.ImpressionRevenue);
    const bool closedEarly = _settings.AdOutcome == StandInAdOutcome::Closed;
    // An AdDuration of 10 plays for 10 seconds, or 5 when the outcome is Closed.
    const double seconds = closedEarly ? _settings.AdDuration / 2 : _settings.AdDuration;
    const bool played =
        co_await engine::Delay(seconds, engine::DelayType::Unscaled, token).SuppressCancellationThrow();
    if (engine::SceneObject* object = screen.Get()) engine::Destroy(*object);
    if (!played) co_return;
    // Completion must come before the close, because the provider keeps the first result and a
    // close alone means not watched.
    if (!closedEarly && OnCompleted) OnCompleted();
    if (OnClosed) OnClosed();
}

}  // namespace game
