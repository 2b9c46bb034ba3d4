/*
 * Runs the revive offer as a coroutine that looks for an answer once per frame, while Take and
 * Decline leave that answer for it to pick up.
 */
#include "game/UI/Idle/Revive/ReviveWindow.h"

#include "engine/async/FrameAwaiters.h"
#include "engine/core/FrameLoop.h"

namespace game {

ReviveWindow::ReviveWindow(engine::FrameLoop& loop, engine::IPublisher<UseReviveEvent>& useRevive)
    : _loop(loop), _useRevive(useRevive) {}

engine::Task<bool> ReviveWindow::WaitForRevive(float countdownTime, engine::CancellationToken token) {
    _shown = true;
    // An answer left from an earlier offer would end this one at once.
    _answer.reset();
    // Shown at unscaled time 20 with a countdown of 5, the offer ends at 25.
    const double end = _loop.Time().unscaledTime + countdownTime;
    while (!_answer && _loop.Time().unscaledTime < end && !token.IsCancellationRequested()) {
        const bool waited =
            co_await engine::NextFrame(engine::FrameStage::UpdateAwaiters, token).SuppressCancellationThrow();
        if (!waited) break;
    }
    _shown = false;
    // No answer by now means the time ran out or the wait was cancelled.
    co_return _answer.value_or(false);
}

void ReviveWindow::Take() {
    if (!_shown) return;
    _answer = true;
    _useRevive.Publish(UseReviveEvent{false});
}

void ReviveWindow::Decline() {
    if (_shown) _answer = false;
}

}  // namespace game
