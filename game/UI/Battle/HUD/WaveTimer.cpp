#include "game/UI/Battle/HUD/WaveTimer.h"

#include <cmath>

#include "engine/async/FrameAwaiters.h"
#include "engine/core/Time.h"
#include "engine/core/TimeSpan.h"
#include "game/Battle/Run/WaveProgression/WaveProgressCompletion.h"
#include "game/UI/Framework/Animation/AnimateSlide.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

void WaveTimer::Inject(WaveProgressCompletion& waveProgressCompletion,
                       engine::ISubscriber<PlayerStartDeathEvent>& playerStartDeath) {
    _cancellationTokenSource.emplace();
    _deathSubscription.emplace(
        playerStartDeath.Subscribe([this](const PlayerStartDeathEvent&) { TryHideTimer(); }));
    _waveProgressCompletion = &waveProgressCompletion;
    _waveStatusSubscription.emplace(
        waveProgressCompletion.WaveStatusUpdated.Subscribe([this] { ShowOrHideTimer(); }));
}

void WaveTimer::ShowOrHideTimer() {
    if (_waveProgressCompletion && _waveProgressCompletion->HasKillAllEnemiesTimer()) {
        // One countdown at a time: the one of an earlier status ends here without hiding the new one.
        StopCountdown();
        StartTimer(_waveProgressCompletion->KillAllEnemiesTime()).Forget();
    } else {
        TryHideTimer();
    }
}

void WaveTimer::StopCountdown() {
    // A source no countdown holds any more (the last one ran out or was never started) serves again;
    // one still held is cancelled, which ends its countdown, and replaced.
    if (_cancellationTokenSource && _cancellationTokenSource->TryReset()) return;
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
    _cancellationTokenSource.emplace();
}

engine::Task<void> WaveTimer::StartTimer(float value) {
    float timeLeft = value;
    if (AnimateSlide* slide = _animateSlide.Get()) slide->AnimateAppear();
    _timerActive = true;
    if (!_cancellationTokenSource) _cancellationTokenSource.emplace();
    const engine::CancellationToken token = _cancellationTokenSource->Token();
    while (timeLeft > 0 && !token.IsCancellationRequested() &&
           !(_waveProgressCompletion && _waveProgressCompletion->AllEnemiesKilled())) {
        const bool waited = co_await engine::NextFrame(token).SuppressCancellationThrow();
        if (!waited) break;
        // Game time: a pause holds the countdown and a speed-up runs it faster.
        timeLeft -= engine::Time::DeltaTime();
        UpdateTimerValue(timeLeft);
    }
    // A cancelled countdown was hidden by whoever cancelled it; the next may already run. One that ran
    // out hides itself and leaves its source uncancelled: no one else holds it, so the next serves on it.
    if (!token.IsCancellationRequested()) Hide();
}

void WaveTimer::UpdateTimerValue(float timeInSeconds) {
    engine::Text* text = _timer.Get();
    if (!text) return;
    const double seconds = std::nearbyint(static_cast<double>(timeInSeconds));
    const std::string clock = FormatExtensions::Prettify(engine::TimeSpan::FromSeconds(seconds), false);
    // The colour follows the shown (rounded) seconds, so 00:05 is always in the end colour. The text is
    // written into a kept buffer, so that a countdown's frames allocate nothing.
    _shown.clear();
    if (seconds <= EndColorSeconds) {
        FormatExtensions::AppendColorized(_shown, clock, _timeEndColor);
    } else {
        _shown += clock;
    }
    text->SetText(_shown);
}

void WaveTimer::TryHideTimer() {
    if (!_timerActive) return;
    StopCountdown();
    Hide();
}

void WaveTimer::Hide() {
    _timerActive = false;
    if (AnimateSlide* slide = _animateSlide.Get()) slide->AnimateDisappear();
}

void WaveTimer::Dispose() {
    _deathSubscription.reset();
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
}

void WaveTimer::OnDestroy() {
    Dispose();
    _waveStatusSubscription.reset();
}

}  // namespace game
