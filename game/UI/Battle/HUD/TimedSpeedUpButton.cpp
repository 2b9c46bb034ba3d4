/*
 * Swaps the normal speed button for a timed one while an ad speed-up is active. Activation,
 * whether found at start or announced by the module later, selects the highest speed, shows the
 * countdown and disables the normal button; the per-frame update reverses the swap once the end
 * time has passed.
 */
#include "game/UI/Battle/HUD/TimedSpeedUpButton.h"

#include <cmath>

#include "engine/di/detail/Arguments.h"
#include "engine/scene/SceneObject.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Progress/AdSpeedUp/AdSpeedUpModule.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

void TimedSpeedUpButton::Inject(IAnalyticsProvider& analytics,
                                std::vector<ICoreTimeSpeedProvider*> speedMaxModifiers,
                                WaveLocksHUDConfig& locksConfig, ILocksResolver& locksResolver,
                                PauseManager& pauseManager, engine::Preferences* preferences,
                                IdleLevelDataHolder& levelData, BattleRunData& battleRunData,
                                AdSpeedUpModule& adSpeedUpModule, ITimeProvider& timeProvider) {
    SpeedUpButton::Inject(analytics, std::move(speedMaxModifiers), locksConfig, locksResolver, pauseManager,
                          preferences, levelData, battleRunData);
    _adSpeedUpModule = &adSpeedUpModule;
    _timeProvider = &timeProvider;
}

// Overridden so that injection sees this class's type and calls its longer Inject, which passes
// the shared arguments on to the base.
void TimedSpeedUpButton::InjectFrom(engine::Container& resolver) {
    engine::detail::InjectMethod(*this, resolver);
}

void TimedSpeedUpButton::Start() {
    SpeedUpButton::Start();
    if (!_adSpeedUpModule || !_adSpeedUpModule->IsAvailable()) {
        engine::Destroy(GetObject());
        return;
    }
    // Subscribed before the object may be hidden below, since this handler is what shows it again
    // when a speed-up begins later.
    _activated.emplace(
        _adSpeedUpModule->OnActivated.Subscribe([this](engine::DateTime until) { Activate(until); }));
    if (_adSpeedUpModule->IsActive()) {
        Activate(_adSpeedUpModule->ActiveUntil());
    } else {
        GetObject().SetActive(false);
    }
}

void TimedSpeedUpButton::SetInitialSpeed() {
    // Without a running speed-up the highest speed would be the normal button's own, bought by nobody.
    if (!_adSpeedUpModule || !_adSpeedUpModule->IsActive()) return;
    // The last entry is taken as the highest: with three possible speeds the index is 2.
    SetCurrentSpeedIndex(static_cast<std::int32_t>(PossibleSpeed().size()) - 1);
    SetSpeed();
}

void TimedSpeedUpButton::Activate(engine::DateTime until) {
    _activeUntil = until;
    // The module reports its factor while active, so the rebuilt list holds it as the highest.
    SetPossibleSpeed();
    SetInitialSpeed();
    // Forgetting the last shown time makes UpdateTimer write the text even if the new remaining
    // time equals the old one.
    _remainingTime.reset();
    UpdateTimer();
    GetObject().SetActive(true);
    if (SpeedUpButton* normal = _normalSpeedUpButton.Get()) normal->Disable();
}

void TimedSpeedUpButton::Update() {
    if (_timeProvider && _activeUntil > _timeProvider->GetTime()) {
        UpdateTimer();
        return;
    }
    // Reached when the time is up, or when there is no time provider to measure it. Hiding the
    // object comes with handing control back to the normal button.
    if (SpeedUpButton* normal = _normalSpeedUpButton.Get()) normal->Enable();
    GetObject().SetActive(false);
}

void TimedSpeedUpButton::UpdateTimer() {
    if (!_timeProvider) return;
    // Rounded to whole seconds, so 59.6 s left is shown as 60 and 0.4 s as 0, shortly before the
    // speed-up really ends. The comparison below then rewrites the text only when the rounded
    // value changes, not every frame.
    const double seconds = std::nearbyint((_activeUntil - _timeProvider->GetTime()).TotalSeconds());
    const engine::TimeSpan remaining = engine::TimeSpan::FromSeconds(seconds);
    if (_remainingTime && *_remainingTime == remaining) return;
    _remainingTime = remaining;
    if (engine::Text* timer = _timer.Get()) timer->SetText(FormatExtensions::Prettify(remaining, false));
}

void TimedSpeedUpButton::OnDestroy() {
    // The handler captures this button, so the subscription must end with it.
    _activated.reset();
}

}  // namespace game
