/*
 * Adds the wave's viewers in equal shares, one per second of its duration.
 */
#include "game/Battle/Run/WaveProgression/TimeBasedViewersAdder.h"

#include "engine/async/Periodic.h"
#include "game/Battle/RunRecord/ViewersController.h"

namespace game {

void TimeBasedViewersAdder::StartAddingViewers() {
    const float perSecond = static_cast<float>(WaveData.Viewers) / WaveData.Duration;
    Viewers.AddViewers(perSecond);
    _ticks = engine::EveryInterval(
        1.0,
        [this, perSecond] {
            // The count starts at 1 for the share already given: a duration of 3 adds at ticks 1
            // and 2 and stops at the third.
            if (static_cast<float>(_tick) >= WaveData.Duration) return;
            Viewers.AddViewers(Modified(perSecond));
            ++_tick;
        },
        Token);
}

}  // namespace game
