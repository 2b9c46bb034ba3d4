#pragma once

#include <coroutine>
#include <cstdint>

#include "engine/async/TaskScheduler.h"
#include "engine/async/detail/Suppressed.h"
#include "engine/async/detail/Waiter.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Exceptions.h"

namespace engine {

// Waits until `seconds` of a clock have passed: it ends at the first UpdateAwaiters point of a later
// frame at which the clock has advanced by at least `seconds` since the frame the delay began in.
class [[nodiscard]] DelayAwaiter : private detail::CancellableWaiter {
public:
    DelayAwaiter(double seconds, DelayType type, CancellationToken cancellation);
    // A delay counted from an earlier point (`startTime` on the clock of `type`, in frame `startFrame`).
    DelayAwaiter(double seconds, DelayType type, double startTime, std::int64_t startFrame,
                 CancellationToken cancellation);
    DelayAwaiter(DelayAwaiter&&) noexcept = default;

    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<> awaiting);
    void await_resume() const {
        if (!TryResume()) throw OperationCanceledException();
    }
    bool TryResume() const noexcept { return !canceled && !token.IsCancellationRequested(); }
    detail::Suppressed<DelayAwaiter> SuppressCancellationThrow() && {
        return detail::Suppressed(std::move(*this));
    }

private:
    static bool Poll(detail::Waiter& waiter);
    bool Elapsed(const TaskScheduler& scheduler) const;

    double _seconds;
    double _start = 0;
    std::int64_t _startFrame = -1;  // -1: the delay begins when awaited
    DelayType _type;
};

// Waits `seconds` of scaled (default), unscaled or real time; 0 ends in the next frame, a negative
// value counts as 0. Scaled delays stand still while the time scale is 0. Throws ArgumentException for
// NaN. Cancelled: OperationCanceledException at the await (or false with SuppressCancellationThrow).
inline DelayAwaiter Delay(double seconds, DelayType type = DelayType::Scaled, CancellationToken token = {}) {
    return DelayAwaiter(seconds, type, std::move(token));
}
inline DelayAwaiter Delay(double seconds, CancellationToken token) {
    return DelayAwaiter(seconds, DelayType::Scaled, std::move(token));
}

}  // namespace engine
