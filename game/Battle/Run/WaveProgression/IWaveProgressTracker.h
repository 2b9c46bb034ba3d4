#pragma once

#include <functional>

#include "engine/async/Task.h"
#include "engine/async/detail/FramePool.h"
#include "game/Utils/Event.h"

namespace game {

// Reports a wave's progress in 0..1 and completes when the wave is done; lives for one wave, in memory
// that the next wave's tracker takes again.
class IWaveProgressTracker : public engine::detail::FramePooled {
public:
    virtual ~IWaveProgressTracker() = default;
    // Ends quietly when the wave's cancellation fires.
    virtual engine::Task<void> WaitForWaveCompletion() = 0;
    virtual void Dispose() {}

    Event<float> OnProgressChanged;
    // The one owner told of each step before the event's handlers (the scenario playing the wave): set
    // without a subscription, so a wave's tracker needs no handler list of its own.
    std::function<void(float)> ProgressSink;
};

}  // namespace game
