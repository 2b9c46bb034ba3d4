#pragma once

#include <chrono>

namespace engine {

// Paces frames to a rate by sleeping until each frame's turn. A frame that falls more than a period
// behind starts a new schedule instead of running the missed frames back to back.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // How long to wait at `now` before the next frame at `framesPerSecond` (> 0) begins; advances the
    // schedule by one period.
    Clock::duration Next(Clock::time_point now, double framesPerSecond);
    // Sleeps until the next frame's turn.
    void Wait(double framesPerSecond);
    // Starts a new schedule at the next call (after a change of rate).
    void Reset() { _nextFrame = {}; }

private:
    Clock::time_point _nextFrame{};
};

}  // namespace engine
