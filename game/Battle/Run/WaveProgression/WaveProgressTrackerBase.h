/*
 * Keeps the wave and cancellation token for derived trackers and sends each progress value they
 * report to the sink, if set, and then to the event.
 */
#pragma once

#include "engine/core/CancellationToken.h"
#include "game/Battle/Run/WaveProgression/IWaveProgressTracker.h"
#include "game/Data/LevelData/IdleWaveData.h"

namespace game {

class WaveProgressTrackerBase : public IWaveProgressTracker {
public:
    WaveProgressTrackerBase(const IdleWaveData& waveData, engine::CancellationToken token)
        : WaveData(waveData), Token(std::move(token)) {}

protected:
    void UpdateProgress(float value) {
        if (ProgressSink) ProgressSink(value);
        OnProgressChanged.Invoke(value);
    }

    // Held by reference, so the wave data must outlive the tracker.
    const IdleWaveData& WaveData;
    engine::CancellationToken Token;
};

}  // namespace game
