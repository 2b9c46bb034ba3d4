/*
 * Takes the ad speed-up button off screen while a speed-up runs and brings it back when the run
 * ends. Each activation reaches HideUntil, which replaces any earlier wait with a new one, so the
 * latest call decides when the button returns.
 */
#include "game/UI/Battle/HUD/AdSpeedUpButton.h"

#include "engine/async/Delay.h"
#include "engine/scene/SceneObject.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Progress/AdSpeedUp/AdSpeedUpModule.h"

namespace game {

void AdSpeedUpButton::Inject(AdSpeedUpModule& adSpeedUpModule, UiWindowsManager& uiWindowsManager,
                             ITimeProvider& timeProvider) {
    _adSpeedUpModule = &adSpeedUpModule;
    _uiWindowsManager = &uiWindowsManager;
    _timeProvider = &timeProvider;
}

void AdSpeedUpButton::Start() {
    if (!_adSpeedUpModule || !_adSpeedUpModule->IsAvailable()) {
        engine::Destroy(GetObject());
        return;
    }
    _activated.emplace(
        _adSpeedUpModule->OnActivated.Subscribe([this](engine::DateTime until) { HideUntil(until); }));
    // The subscription alone would miss a speed-up that already runs when the HUD starts.
    if (_adSpeedUpModule->IsActive()) HideUntil(_adSpeedUpModule->ActiveUntil());
}

void AdSpeedUpButton::HideUntil(engine::DateTime time) {
    // Without this an earlier wait could show the button in the middle of the newer speed-up.
    if (_reactivationCts) _reactivationCts->Cancel();
    // The wait outlives the object's deactivation, so it is not tied to the object's token.
    _reactivationCts = std::make_unique<engine::CancellationTokenSource>();
    GetObject().SetActive(false);
    ShowAgainAt(time, _reactivationCts->Token()).Forget();
}

engine::Task<void> AdSpeedUpButton::ShowAgainAt(engine::DateTime time, engine::CancellationToken token) {
    // With 30 seconds left it waits 30; an end 5 seconds past gives -5, which becomes a wait of 0.
    const double seconds = (time - _timeProvider->GetTime()).TotalSeconds();
    // Real time: neither the battle speed nor a pause moves the end of the speed-up.
    const bool waited =
        co_await engine::Delay(seconds > 0 ? seconds : 0.0, engine::DelayType::Unscaled, token)
            .SuppressCancellationThrow();
    // A cancelled wait must not touch the object: a newer wait or the destruction has taken over.
    if (!waited) co_return;
    GetObject().SetActive(true);
}

void AdSpeedUpButton::OnDestroy() {
    if (_reactivationCts) _reactivationCts->Cancel();
    _activated.reset();
}

}  // namespace game
