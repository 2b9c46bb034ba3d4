#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

#include "engine/async/Task.h"
#include "engine/async/detail/WaiterList.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Exceptions.h"

namespace engine {

// A task completed by hand, to bridge callbacks (a window closing, a request finishing, a load done)
// into awaitable tasks. Copies share one completion. Main thread only: code on other threads posts
// the completion through the MainThreadDispatcher. Awaiters resume synchronously inside SetResult /
// SetException / SetCanceled. When the last copy is destroyed without a completion, its pending
// awaiters end with OperationCanceledException (at the next awaiter point) rather than waiting forever.
template <class T = void>
class TaskCompletionSource {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    TaskCompletionSource() : _state(std::make_shared<State>()) {}
    TaskCompletionSource(const TaskCompletionSource& other) : _state(other._state) { ++_state->sources; }
    TaskCompletionSource& operator=(const TaskCompletionSource& other) {
        if (_state != other._state) {
            ReleaseSource();
            _state = other._state;
            ++_state->sources;
        }
        return *this;
    }
    ~TaskCompletionSource() { ReleaseSource(); }

    // A new task that completes with this source; each call gives its own task (T is copied to each).
    // `token` ends that task's wait early with OperationCanceledException; the source is not affected.
    engine::Task<T> Task(CancellationToken token = {}) const { return Wait(_state, std::move(token)); }

    bool IsCompleted() const { return _state->completed; }

    // Throw InvalidOperationException when the source has already completed.
    template <class U = T>
    requires(!std::is_void_v<U>) void SetResult(U value) {
        if (!TrySetResult(std::move(value))) ThrowCompleted();
    }
    template <class U = T>
    requires std::is_void_v<U>
    void SetResult() {
        if (!TrySetResult()) ThrowCompleted();
    }
    void SetException(std::exception_ptr error) {
        if (!TrySetException(std::move(error))) ThrowCompleted();
    }
    void SetCanceled() {
        if (!TrySetCanceled()) ThrowCompleted();
    }

    // False (and nothing changes) when the source has already completed.
    template <class U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value) {
        if (_state->completed) return false;
        _state->value.emplace(std::move(value));
        Complete();
        return true;
    }
    template <class U = T>
    requires std::is_void_v<U>
    bool TrySetResult() {
        if (_state->completed) return false;
        _state->value.emplace();
        Complete();
        return true;
    }
    bool TrySetException(std::exception_ptr error) {
        if (_state->completed) return false;
        if (!error) throw ArgumentNullException("error");
        _state->error = std::move(error);
        Complete();
        return true;
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }

private:
    struct State {
        detail::WaiterList waiters;
        std::optional<Value> value;
        std::exception_ptr error;
        int sources = 1;
        bool completed = false;
    };

    struct Awaiter : detail::ListWaiter {
        std::shared_ptr<State> state;
        Awaiter(std::shared_ptr<State> s, CancellationToken t)
            : ListWaiter(std::move(t)), state(std::move(s)) {}
        bool await_ready() const noexcept { return state->completed || token.IsCancellationRequested(); }
        void await_suspend(std::coroutine_handle<> awaiting) { Begin(awaiting, state->waiters); }
        T await_resume() {
            if (canceled || token.IsCancellationRequested()) throw OperationCanceledException();
            if (state->error) std::rethrow_exception(state->error);
            if constexpr (!std::is_void_v<T>) return *state->value;
        }
    };

    // NOLINTBEGIN(bugprone-use-after-move): clang-tidy counts the coroutine's own copy of its parameters.
    static engine::Task<T> Wait(std::shared_ptr<State> state, CancellationToken token) {
        if constexpr (std::is_void_v<T>) {
            co_await Awaiter(std::move(state), std::move(token));
        } else {
            co_return co_await Awaiter(std::move(state), std::move(token));
        }
    }
    // NOLINTEND(bugprone-use-after-move)

    void Complete() {
        std::shared_ptr<State> keep = _state;  // an awaiter may drop the last copy of this source
        keep->completed = true;
        while (detail::ListWaiter* waiter = keep->waiters.Front()) {
            keep->waiters.Remove(*waiter);
            waiter->Resume();
        }
    }

    void ReleaseSource() {
        if (_state && --_state->sources == 0 && !_state->completed) _state->waiters.Abandon();
    }

    [[noreturn]] static void ThrowCompleted() {
        throw InvalidOperationException("The task completion source has already completed.");
    }

    std::shared_ptr<State> _state;
};

}  // namespace engine
