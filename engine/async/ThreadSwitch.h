#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/async/MainThreadDispatcher.h"
#include "engine/async/Task.h"
#include "engine/async/TaskScheduler.h"
#include "engine/async/ThreadPool.h"
#include "engine/core/Exceptions.h"

namespace engine {

// Continues on the main thread: at once when already there, otherwise at the next PlatformEvents
// point. Throws InvalidOperationException off the main thread when no dispatcher runs.
class [[nodiscard]] MainThreadAwaiter {
public:
    bool await_ready() const noexcept {
        MainThreadDispatcher* dispatcher = MainThreadDispatcher::TryCurrent();
        return dispatcher != nullptr && dispatcher->IsMainThread();
    }
    void await_suspend(std::coroutine_handle<> awaiting) const {
        MainThreadDispatcher* dispatcher = MainThreadDispatcher::TryCurrent();
        if (dispatcher == nullptr || !dispatcher->Post([awaiting] { awaiting.resume(); })) {
            throw InvalidOperationException("No main-thread dispatcher is running");
        }
    }
    void await_resume() const noexcept {}
};

inline MainThreadAwaiter SwitchToMainThread() {
    return {};
}

namespace detail {

template <class F, class R = std::invoke_result_t<F&>>
class ThreadPoolAwaiter {
public:
    explicit ThreadPoolAwaiter(F& work) : _work(work) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> awaiting) {
        _poster = MainThreadDispatcher::Current().Poster();
        // The frame (and so this awaiter) stays alive until the resumption: the scheduler stops the
        // pool before it destroys suspended frames.
        TaskScheduler::Current().Pool().Submit([this, awaiting] {
            try {
                if constexpr (std::is_void_v<R>) {
                    _work();
                } else {
                    _result.emplace(_work());
                }
            } catch (const std::exception&) {
                _error = std::current_exception();
            }
            _poster.Post([awaiting] { awaiting.resume(); });
        });
    }
    R await_resume() {
        if (_error) std::rethrow_exception(_error);
        if constexpr (!std::is_void_v<R>) return std::move(*_result);
    }

private:
    using Stored = std::conditional_t<std::is_void_v<R>, bool, R>;
    F& _work;
    MainThreadPoster _poster;
    std::optional<Stored> _result;
    std::exception_ptr _error;
};

}  // namespace detail

// Runs `work` on a pool thread; the task completes on the main thread (at the next PlatformEvents
// point after the work has ended) with its result or its exception. `work` must not touch main-thread
// state.
template <class F>
Task<std::invoke_result_t<F&>> RunOnThreadPool(F work) {
    co_return co_await detail::ThreadPoolAwaiter<F>(work);
}

}  // namespace engine
