#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Exceptions.h"

namespace engine {

// The task of WhenAny that ended first, and its result.
template <class T>
struct WhenAnyResult {
    std::size_t index;
    T result;
};

namespace detail {

// Logs a failure of a task that lost a WhenAny race (nobody else can observe it any more).
void ReportLoserFailure(const std::exception_ptr& failure) noexcept;

template <class T>
struct WhenAnyState {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    std::coroutine_handle<> continuation;
    std::optional<Value> value;
    std::exception_ptr failure;
    std::size_t index = 0;
    bool done = false;
};

template <class T>
Task<void> WatchForWhenAny(std::shared_ptr<WhenAnyState<T>> state, Task<T> task, std::size_t index) {
    co_await SettleAwaiter<T>(task);
    if (state->done) {
        if (!task.IsCompletedSuccessfully()) {
            try {
                task.GetResult();
            } catch (const std::exception&) {
                ReportLoserFailure(std::current_exception());
            }
        }
        co_return;
    }
    state->done = true;
    state->index = index;
    try {
        if constexpr (std::is_void_v<T>) {
            task.GetResult();
            state->value.emplace();
        } else {
            state->value.emplace(task.GetResult());
        }
    } catch (const std::exception&) {
        state->failure = std::current_exception();
    }
    if (auto continuation = std::exchange(state->continuation, {})) continuation.resume();
}

template <class T>
struct WhenAnyAwaiter {
    explicit WhenAnyAwaiter(std::shared_ptr<WhenAnyState<T>> s) : state(std::move(s)) {}
    std::shared_ptr<WhenAnyState<T>> state;
    bool await_ready() const noexcept { return state->done; }
    void await_suspend(std::coroutine_handle<> awaiting) noexcept { state->continuation = awaiting; }
    void await_resume() const noexcept {}
    ~WhenAnyAwaiter() { state->continuation = {}; }
};

}  // namespace detail

// Completes when the first of `tasks` ends, with its index and result; rethrows its exception when it
// failed. The others run on (cancel them through their tokens); a later failure of one is logged.
// An empty list fails with ArgumentException.
template <class T>
Task<std::conditional_t<std::is_void_v<T>, std::size_t, WhenAnyResult<T>>> WhenAny(
    std::vector<Task<T>> tasks) {
    if (tasks.empty()) throw ArgumentException("WhenAny needs at least one task");
    auto state = std::make_shared<detail::WhenAnyState<T>>();
    // Each watcher owns its task, so every task is awaited (and its failure reported) to its end.
    for (std::size_t i = 0; i < tasks.size(); ++i)
        detail::WatchForWhenAny<T>(state, std::move(tasks[i]), i).Forget();
    co_await detail::WhenAnyAwaiter<T>(state);
    if (state->failure) std::rethrow_exception(state->failure);
    if constexpr (std::is_void_v<T>) {
        co_return state->index;
    } else {
        co_return WhenAnyResult<T>{state->index, std::move(*state->value)};
    }
}

// The variadic form of WhenAny for tasks of one result type.
template <class T, class... Rest>
requires(std::is_same_v<T, Rest>&&...) auto WhenAny(Task<T> first, Task<Rest>... rest) {
    std::vector<Task<T>> tasks;
    tasks.reserve(1 + sizeof...(Rest));
    tasks.push_back(std::move(first));
    (tasks.push_back(std::move(rest)), ...);
    return WhenAny(std::move(tasks));
}

}  // namespace engine
