#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/async/TaskScheduler.h"
#include "engine/async/detail/Suppressed.h"
#include "engine/async/detail/Waiter.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Exceptions.h"

namespace engine {

// Polls a predicate at each run of an awaiter point until it gives `expected`. It is checked at once
// first: no suspension when it already holds. An exception of the predicate ends the wait and
// propagates to the awaiter.
template <class Predicate>
class [[nodiscard]] PredicateAwaiter : private detail::CancellableWaiter {
public:
    PredicateAwaiter(Predicate predicate, bool expected, FrameStage stage, CancellationToken cancellation)
        : CancellableWaiter(std::move(cancellation)),
          _predicate(std::move(predicate)),
          _stage(stage),
          _expected(expected) {
        TaskScheduler::CheckStage(stage);
    }
    PredicateAwaiter(PredicateAwaiter&& other) noexcept
        : CancellableWaiter(std::move(other)),
          _predicate(std::move(other._predicate)),
          _stage(other._stage),
          _expected(other._expected) {}

    bool await_ready() {
        if (token.IsCancellationRequested()) return true;
        return static_cast<bool>(_predicate()) == _expected;
    }
    void await_suspend(std::coroutine_handle<> awaiting) {
        TaskScheduler& owner = TaskScheduler::Current();
        handle = awaiting;
        poll = &PredicateAwaiter::Poll;
        PollToken();
        owner.Schedule(_stage, *this, false);
    }
    void await_resume() {
        if (!TryResume()) throw OperationCanceledException();
    }
    bool TryResume() {
        if (_error) std::rethrow_exception(std::exchange(_error, nullptr));
        return !canceled && !token.IsCancellationRequested();
    }
    detail::Suppressed<PredicateAwaiter> SuppressCancellationThrow() && {
        return detail::Suppressed(std::move(*this));
    }

private:
    static bool Poll(detail::Waiter& waiter) {
        auto& self = static_cast<PredicateAwaiter&>(waiter);
        try {
            return static_cast<bool>(self._predicate()) == self._expected;
        } catch (const std::exception&) {
            self._error = std::current_exception();  // rethrown at the await
            return true;
        }
    }

    Predicate _predicate;
    std::exception_ptr _error;
    FrameStage _stage;
    bool _expected;
};

// Waits until `predicate()` is true, checking at once and then once per frame at `stage`.
template <class Predicate>
PredicateAwaiter<Predicate> WaitUntil(Predicate predicate, FrameStage stage = FrameStage::UpdateAwaiters,
                                      CancellationToken token = {}) {
    return PredicateAwaiter<Predicate>(std::move(predicate), true, stage, std::move(token));
}
template <class Predicate>
PredicateAwaiter<Predicate> WaitUntil(Predicate predicate, CancellationToken token) {
    return PredicateAwaiter<Predicate>(std::move(predicate), true, FrameStage::UpdateAwaiters,
                                       std::move(token));
}

// Waits while `predicate()` is true, checking at once and then once per frame at `stage`.
template <class Predicate>
PredicateAwaiter<Predicate> WaitWhile(Predicate predicate, FrameStage stage = FrameStage::UpdateAwaiters,
                                      CancellationToken token = {}) {
    return PredicateAwaiter<Predicate>(std::move(predicate), false, stage, std::move(token));
}
template <class Predicate>
PredicateAwaiter<Predicate> WaitWhile(Predicate predicate, CancellationToken token) {
    return PredicateAwaiter<Predicate>(std::move(predicate), false, FrameStage::UpdateAwaiters,
                                       std::move(token));
}

}  // namespace engine
