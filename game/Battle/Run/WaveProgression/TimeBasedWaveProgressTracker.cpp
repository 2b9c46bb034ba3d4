/*
 * Moves a wave's progress from 0 to 1 by adding up frame time against a target. Each frame it
 * first asks the completion rules whether progress is held, and while it is, lets them decide on a
 * loss instead of advancing.
 */
#include "game/Battle/Run/WaveProgression/TimeBasedWaveProgressTracker.h"

#include <algorithm>

#include "engine/async/FrameAwaiters.h"
#include "engine/core/FrameLoop.h"
#include "game/Battle/Run/WaveProgression/WaveProgressCompletion.h"

namespace game {

TimeBasedWaveProgressTracker::TimeBasedWaveProgressTracker(const IdleWaveData& waveData,
                                                           engine::CancellationToken token,
                                                           WaveProgressCompletion& waveProgressCompletion,
                                                           engine::FrameLoop& loop)
    : WaveProgressTrackerBase(waveData, std::move(token)),
      _waveProgressCompletion(waveProgressCompletion),
      _loop(loop) {}

engine::Task<void> TimeBasedWaveProgressTracker::WaitForWaveCompletion() {
    _progress = 0;
    UpdateProgress(0);
    // Chosen once, before the first frame: a wave already held here has a target of 2 seconds,
    // while a hold that begins later keeps the full duration.
    const float target = _waveProgressCompletion.StopWaveProgress() ? CatchUpTime : WaveData.Duration;
    float elapsed = 0;
    while (_progress < 1) {
        // The step runs at the frame's early point; completion is seen at its update point.
        const bool running =
            co_await engine::NextFrame(engine::FrameStage::EarlyUpdate, Token).SuppressCancellationThrow();
        // A cancelled wave leaves here without reporting 1.
        if (!running) co_return;
        // Held frames add no time, so progress resumes from where it stood.
        if (_waveProgressCompletion.StopWaveProgress()) {
            _waveProgressCompletion.LoseIfConditionsFailed();
            continue;
        }
        elapsed += static_cast<float>(_loop.Time().deltaTime);
        // The cap keeps a long last frame from reporting more than 1; a target of zero completes
        // at once instead of dividing by zero.
        _progress = target > 0 ? std::min(elapsed / target, 1.0f) : 1.0f;
        UpdateProgress(_progress);
    }
    co_await engine::Yield(engine::FrameStage::UpdateAwaiters, Token).SuppressCancellationThrow();
}

}  // namespace game
