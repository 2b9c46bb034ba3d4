/*
 * Computes how long to sleep so that frames begin on an evenly spaced steady-clock schedule, and
 * sleeps that long.
 */
#include "engine/core/FramePacer.h"

#include <thread>

namespace engine {

FramePacer::Clock::duration FramePacer::Next(Clock::time_point now, double framesPerSecond) {
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
    Clock::duration wait{0};
    if (_nextFrame == Clock::time_point{} || now - _nextFrame > period) {
        _nextFrame = now;  // first frame, or too far behind to catch up
    } else if (_nextFrame > now) {
        wait = _nextFrame - now;
    }
    // Advancing from the scheduled time, not from now, keeps small wake-up delays from adding up.
    _nextFrame += period;
    return wait;
}

void FramePacer::Wait(double framesPerSecond) {
    const Clock::duration wait = Next(Clock::now(), framesPerSecond);
    if (wait > Clock::duration::zero()) std::this_thread::sleep_for(wait);
}

}  // namespace engine
