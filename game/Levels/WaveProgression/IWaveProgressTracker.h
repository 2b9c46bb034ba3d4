#pragma once

#include "engine/async/Task.h"
#include "game/Utils/Event.h"

namespace game {

// Reports a wave's progress in 0..1 and completes when the wave is done; lives for one wave.
class IWaveProgressTracker {
public:
    virtual ~IWaveProgressTracker() = default;
    // Ends quietly when the wave's cancellation fires.
    virtual engine::Task<void> WaitForWaveCompletion() = 0;
    virtual void Dispose() {}

    Event<float> OnProgressChanged;
};

}  // namespace game
