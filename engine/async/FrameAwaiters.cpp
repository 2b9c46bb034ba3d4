/*
 * Waits for a number of runs of one stage by turning the count into an absolute target on that
 * stage's counter, which Poll then compares with the current value.
 */
#include "engine/async/FrameAwaiters.h"

#include <string>

#include "engine/core/Exceptions.h"

namespace engine {

FrameCountAwaiter::FrameCountAwaiter(int count, FrameStage stage, CancellationToken cancellation)
    : CancellableWaiter(std::move(cancellation)), _stage(stage), _count(count) {
    TaskScheduler::CheckStage(stage);
    if (count < 0)
        throw ArgumentOutOfRangeException("Frame count must be 0 or more, got " + std::to_string(count));
}

void FrameCountAwaiter::await_suspend(std::coroutine_handle<> awaiting) {
    TaskScheduler& owner = TaskScheduler::Current();
    handle = awaiting;
    scheduler = &owner;
    // With the counter at 10 and a count of 3 the target is 13; a count of 0 is met at the first
    // poll.
    _target = owner.StageCounter(_stage) + _count;
    poll = &FrameCountAwaiter::Poll;
    PollToken();
    owner.Schedule(_stage, *this, false);
}

bool FrameCountAwaiter::Poll(detail::Waiter& waiter) {
    auto& self = static_cast<FrameCountAwaiter&>(waiter);
    return self.scheduler->StageCounter(self._stage) >= self._target;
}

}  // namespace engine
