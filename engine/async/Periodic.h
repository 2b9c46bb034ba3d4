#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/async/Delay.h"
#include "engine/async/FrameAwaiters.h"
#include "engine/async/Task.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Exceptions.h"

namespace engine {

namespace detail {

template <class F>
Task<void> RunEveryFrame(F callback, CancellationToken token, FrameStage stage) {
    for (;;) {
        // Not a co_await in the loop condition: GCC 12 mishandles the awaiter's temporary there.
        const bool running = co_await NextFrame(stage, token).SuppressCancellationThrow();
        if (!running) co_return;
        callback();
    }
}

template <class F>
Task<void> RunEveryInterval(double seconds, F callback, CancellationToken token, DelayType type) {
    TaskScheduler& scheduler = TaskScheduler::Current();
    const double start = scheduler.Now(type);
    const std::int64_t startFrame = scheduler.Loop().Time().frameCount;
    // Ticks keep to start + k * period, so late frames do not shift the later ones.
    for (std::int64_t k = 1;; ++k) {
        const bool running =
            co_await DelayAwaiter(static_cast<double>(k) * seconds, type, start, startFrame, token)
                .SuppressCancellationThrow();
        if (!running) co_return;
        callback();
    }
}

}  // namespace detail

// Calls `callback` once per frame at `stage`, from the next frame on, until `token` is cancelled; the
// task then completes normally. An exception of the callback ends the loop and fails the task.
template <class F>
Task<void> EveryFrame(F callback, CancellationToken token, FrameStage stage = FrameStage::UpdateAwaiters) {
    TaskScheduler::CheckStage(stage);
    return detail::RunEveryFrame(std::move(callback), std::move(token), stage);
}

// Calls `callback` every `seconds` of a clock (scaled by default), the first time one period after the
// start, until `token` is cancelled; the task then completes normally. A frame that covers several
// periods calls it once for each. Throws ArgumentOutOfRangeException unless `seconds` is positive.
template <class F>
Task<void> EveryInterval(double seconds, F callback, CancellationToken token,
                         DelayType type = DelayType::Scaled) {
    if (!(seconds > 0))
        throw ArgumentOutOfRangeException("Interval must be positive, got " + std::to_string(seconds));
    return detail::RunEveryInterval(seconds, std::move(callback), std::move(token), type);
}

}  // namespace engine
