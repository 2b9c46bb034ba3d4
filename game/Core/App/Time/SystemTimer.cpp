/*
 * Forwards to the engine's monotonic clock, whose ticks TimeProvider adds to its offset.
 */
#include "game/Core/App/Time/SystemTimer.h"

#include "engine/core/Clock.h"

namespace game {

std::int64_t SystemTimer::GetTicks() {
    return engine::Clock::MonotonicTicks();
}

}  // namespace game
