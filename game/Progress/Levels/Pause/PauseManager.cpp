/*
 * Pauses the game by setting the loop's time scale to 0 and resumes it by putting back the
 * remembered scale. Two pieces of state work side by side: the scale, which IsPause reads, and the
 * _alreadyPaused mark, which lets Pause(true) be repeated every frame without publishing or
 * tracking again.
 */
#include "game/Progress/Levels/Pause/PauseManager.h"

#include <string>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {
namespace {

void SendPause(IAnalyticsProvider& analytics, bool inBattlePause) {
    AnalyticsParameters parameters;
    // The application's own pause is reported by its pause handler; here it is always 0.
    parameters.Add("IsPause", 0);
    parameters.Add("InBattlePause", inBattlePause ? 1 : 0);
    analytics.TrackEvent("GamePause", parameters, AnalyticsNetworkType::DefaultNetworks);
}

}  // namespace

PauseManager::PauseManager(engine::IPublisher<GameOnPauseEvent>& gameOnPauseEvent,
                           IAnalyticsProvider& analyticsProvider, engine::FrameLoop& loop)
    : _analyticsProvider(analyticsProvider), _gameOnPauseEvent(gameOnPauseEvent), _loop(loop) {}

bool PauseManager::IsPause() const {
    // An exact comparison is enough for a pause made here, because Pause sets the scale to a plain
    // 0.
    return _loop.Time().timeScale == 0;
}

void PauseManager::Pause(bool isPause) {
    const float current = static_cast<float>(_loop.Time().timeScale);
    float next = 0;
    if (isPause) {
        // Only a running scale is remembered. With a scale of 2, a second Pause(true) reads 0 and
        // skips this, so Pause(false) still returns to 2; storing the 0 would leave the game
        // stopped after the resume.
        if (current > 0) _prevScale = current;
        if (!_alreadyPaused) {
            // The event goes out before the scale changes, so a handler that runs inside Publish
            // still sees the old one.
            _gameOnPauseEvent.Publish(GameOnPauseEvent{true});
            _alreadyPaused = true;
            SendPause(_analyticsProvider, true);
        }
    } else {
        _gameOnPauseEvent.Publish(GameOnPauseEvent{false});
        _alreadyPaused = false;
        SendPause(_analyticsProvider, false);
        next = _prevScale;
    }
    _loop.SetTimeScale(next);
    // Pause windows hold the pause every frame: only a change of the scale is worth its two lines.
    if (next != current) {
        engine::Log::Warning("[My_debug] timeScale start" + StringFormat::ToText(current));
        engine::Log::Warning("[My_debug] timeScale end" + StringFormat::ToText(next));
    }
}

bool PauseManager::TryChangeTimeScaleDuringPause(float scale) {
    if (_loop.Time().timeScale != 0) return false;
    // The running scale stays 0; the new value takes effect at the next Pause(false).
    _prevScale = scale;
    return true;
}

}  // namespace game
