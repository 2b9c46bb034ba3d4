#pragma once

#include <coroutine>
#include <cstdint>

#include "engine/async/TaskScheduler.h"
#include "engine/async/detail/Suppressed.h"
#include "engine/async/detail/Waiter.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Exceptions.h"
#include "engine/core/FrameLoop.h"

namespace engine {

// Resumes at a run of an awaiter point: the next frame's (NextFrame) or simply the next one (Yield,
// which may still be in this frame). Cancelled: throws OperationCanceledException at the await when
// the wait ends (a fixed-step wait cancelled in a frame without fixed steps ends at UpdateAwaiters).
class [[nodiscard]] FrameAwaiter : private detail::CancellableWaiter {
public:
    FrameAwaiter(FrameStage stage, bool nextFrame, CancellationToken cancellation)
        : CancellableWaiter(std::move(cancellation)), _stage(stage), _nextFrame(nextFrame) {
        TaskScheduler::CheckStage(stage);
    }
    FrameAwaiter(FrameAwaiter&&) noexcept = default;

    bool await_ready() const noexcept { return token.IsCancellationRequested(); }
    void await_suspend(std::coroutine_handle<> awaiting) {
        TaskScheduler& owner = TaskScheduler::Current();
        // The wait is over at the stage's next run anyway, and TryResume checks the token then; only
        // a fixed-step wait needs its token looked at when no fixed step comes.
        if (_stage != FrameStage::FixedAwaiters || !token.CanBeCanceled()) {
            owner.Schedule(_stage, awaiting, _nextFrame);
            return;
        }
        handle = awaiting;
        PollToken();
        owner.Schedule(_stage, *this, _nextFrame);
    }
    void await_resume() const {
        if (!TryResume()) throw OperationCanceledException();
    }
    bool TryResume() const noexcept { return !canceled && !token.IsCancellationRequested(); }
    // co_await gives false instead of throwing when cancelled.
    detail::Suppressed<FrameAwaiter> SuppressCancellationThrow() && {
        return detail::Suppressed(std::move(*this));
    }

private:
    FrameStage _stage;
    bool _nextFrame;
};

// Resumes after a whole number of runs of an awaiter point: frames, or fixed steps at FixedAwaiters.
class [[nodiscard]] FrameCountAwaiter : private detail::CancellableWaiter {
public:
    FrameCountAwaiter(int count, FrameStage stage, CancellationToken cancellation);
    FrameCountAwaiter(FrameCountAwaiter&&) noexcept = default;

    bool await_ready() const noexcept { return token.IsCancellationRequested(); }
    void await_suspend(std::coroutine_handle<> awaiting);
    void await_resume() const {
        if (!TryResume()) throw OperationCanceledException();
    }
    bool TryResume() const noexcept { return !canceled && !token.IsCancellationRequested(); }
    detail::Suppressed<FrameCountAwaiter> SuppressCancellationThrow() && {
        return detail::Suppressed(std::move(*this));
    }

private:
    static bool Poll(detail::Waiter& waiter);
    FrameStage _stage;
    int _count;
    std::int64_t _target = 0;
};

// The run of `stage` in the next frame (FixedAwaiters: the next fixed step, which does not come while
// the time scale is 0).
inline FrameAwaiter NextFrame(FrameStage stage = FrameStage::UpdateAwaiters, CancellationToken token = {}) {
    return FrameAwaiter(stage, true, std::move(token));
}
inline FrameAwaiter NextFrame(CancellationToken token) {
    return FrameAwaiter(FrameStage::UpdateAwaiters, true, std::move(token));
}

// The next run of `stage`, in this frame when it is still to come.
inline FrameAwaiter Yield(FrameStage stage = FrameStage::UpdateAwaiters, CancellationToken token = {}) {
    return FrameAwaiter(stage, false, std::move(token));
}
inline FrameAwaiter Yield(CancellationToken token) {
    return FrameAwaiter(FrameStage::UpdateAwaiters, false, std::move(token));
}

// `count` frames later (at FixedAwaiters: fixed steps); 0 is Yield. Throws ArgumentOutOfRangeException
// for a negative count.
inline FrameCountAwaiter DelayFrame(int count, FrameStage stage = FrameStage::UpdateAwaiters,
                                    CancellationToken token = {}) {
    return FrameCountAwaiter(count, stage, std::move(token));
}
inline FrameCountAwaiter DelayFrame(int count, CancellationToken token) {
    return FrameCountAwaiter(count, FrameStage::UpdateAwaiters, std::move(token));
}

}  // namespace engine
