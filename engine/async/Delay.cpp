/*
 * Suspends a coroutine until a scheduler clock has advanced far enough. await_suspend takes the
 * start time and frame unless the constructor supplied them, then queues the awaiter, and Poll
 * repeats the Elapsed test that await_ready may already have made.
 */
#include "engine/async/Delay.h"

#include <cmath>

#include "engine/core/Exceptions.h"

namespace engine {
namespace {

// Clocks are sums of frame times; a delay of exactly N frames must not miss its frame by rounding.
constexpr double kDelayTolerance = 1e-9;

double CheckedSeconds(double seconds) {
    // NaN compares false with everything, so it would pass the clamp below and Elapsed could never
    // become true.
    if (std::isnan(seconds)) throw ArgumentException("Delay must be a number of seconds, got NaN");
    return seconds < 0 ? 0 : seconds;
}

}  // namespace

DelayAwaiter::DelayAwaiter(double seconds, DelayType type, CancellationToken cancellation)
    : CancellableWaiter(std::move(cancellation)), _seconds(CheckedSeconds(seconds)), _type(type) {}

DelayAwaiter::DelayAwaiter(double seconds, DelayType type, double startTime, std::int64_t startFrame,
                           CancellationToken cancellation)
    : CancellableWaiter(std::move(cancellation)),
      _seconds(CheckedSeconds(seconds)),
      _start(startTime),
      _startFrame(startFrame),
      _type(type) {}

bool DelayAwaiter::await_ready() const noexcept {
    if (token.IsCancellationRequested()) return true;
    // Only a delay counted from an earlier frame can be over already.
    const TaskScheduler* owner = TaskScheduler::TryCurrent();
    return _startFrame >= 0 && owner != nullptr && Elapsed(*owner);
}

bool DelayAwaiter::Elapsed(const TaskScheduler& owner) const {
    // The frame test holds even a zero delay until a later frame. With _start 2.0 and _seconds
    // 0.5, a clock at 2.4999999999 already counts as elapsed.
    return owner.Loop().Time().frameCount > _startFrame &&
           owner.Now(_type) - _start + kDelayTolerance >= _seconds;
}

void DelayAwaiter::await_suspend(std::coroutine_handle<> awaiting) {
    TaskScheduler& owner = TaskScheduler::Current();
    // A supplied start is kept, so awaiting late does not lengthen the delay.
    if (_startFrame < 0) {
        _start = owner.Now(_type);
        _startFrame = owner.Loop().Time().frameCount;
    }
    handle = awaiting;
    scheduler = &owner;
    poll = &DelayAwaiter::Poll;
    PollToken();
    owner.Schedule(FrameStage::UpdateAwaiters, *this, false);
}

bool DelayAwaiter::Poll(detail::Waiter& waiter) {
    auto& self = static_cast<DelayAwaiter&>(waiter);
    return self.Elapsed(*self.scheduler);
}

}  // namespace engine
