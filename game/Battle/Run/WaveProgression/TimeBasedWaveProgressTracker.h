#pragma once

#include "game/Battle/Run/WaveProgression/WaveProgressTrackerBase.h"

namespace engine {
class FrameLoop;
}

namespace game {

class WaveProgressCompletion;

// Progress over the wave's duration, held while the wave's boss lives or its timed enemies are not all
// dead; once released after a hold it only runs a short catch-up.
class TimeBasedWaveProgressTracker final : public WaveProgressTrackerBase {
public:
    static constexpr float CatchUpTime = 2.0f;

    TimeBasedWaveProgressTracker(const IdleWaveData& waveData, engine::CancellationToken token,
                                 WaveProgressCompletion& waveProgressCompletion, engine::FrameLoop& loop);

    engine::Task<void> WaitForWaveCompletion() override;

private:
    WaveProgressCompletion& _waveProgressCompletion;
    engine::FrameLoop& _loop;
    float _progress = 0;
};

}  // namespace game
