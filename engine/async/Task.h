#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/async/detail/FramePool.h"
#include "engine/core/Assert.h"
#include "engine/core/Exceptions.h"

namespace engine {

class TaskScheduler;

template <class T = void>
class Task;

enum class TaskStatus : std::uint8_t { Pending, Succeeded, Faulted, Canceled };

namespace detail {

// True when `error` holds an OperationCanceledException.
bool IsCancellation(const std::exception_ptr& error) noexcept;

// The part of a task's promise that does not depend on its result type. A task's frame has two
// owners: the Task handle and the running coroutine. It is destroyed when both have let go, so a task
// runs to its end whether or not anyone keeps its handle.
class PromiseBase {
public:
    PromiseBase() noexcept;
    ~PromiseBase();
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;

    // Frames come from the frame pool: tasks started every frame then stop taking the heap.
    static void* operator new(std::size_t size) { return AllocateFrame(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { FreeFrame(frame, size); }

    std::suspend_never initial_suspend() const noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> self) noexcept {
            return self.promise().Finish();
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() const noexcept { return {}; }

    void unhandled_exception() noexcept;

    TaskStatus Status() const noexcept { return _status; }
    bool IsDone() const noexcept { return _status != TaskStatus::Pending; }
    void SetContinuation(std::coroutine_handle<> continuation) noexcept { _continuation = continuation; }
    bool HasContinuation() const noexcept { return static_cast<bool>(_continuation); }
    void ClearContinuation() noexcept { _continuation = {}; }
    // Drops the Task handle's hold; destroys the frame when the coroutine has finished too.
    void ReleaseHandle() noexcept;
    void RethrowIfFailed();
    void MarkObserved() noexcept { _observed = true; }

protected:
    void SetSucceeded() noexcept { _status = TaskStatus::Succeeded; }
    std::coroutine_handle<> _self;

private:
    friend class engine::TaskScheduler;
    std::coroutine_handle<> Finish() noexcept;
    void Destroy() noexcept;

    std::coroutine_handle<> _continuation;
    std::exception_ptr _exception;
    TaskScheduler* _scheduler = nullptr;  // tracking scheduler, null once finished or aborted
    PromiseBase* _prev = nullptr;
    PromiseBase* _next = nullptr;
    TaskStatus _status = TaskStatus::Pending;
    std::uint8_t _refs = 2;
    bool _observed = false;
    bool _aborted = false;
};

template <class T>
class Promise : public PromiseBase {
public:
    Task<T> get_return_object() noexcept;
    template <class U>
    requires std::is_convertible_v<U&&, T>
    void return_value(U&& value) noexcept(std::is_nothrow_constructible_v<T, U&&>) {
        _value.emplace(std::forward<U>(value));
        SetSucceeded();
    }
    T TakeResult() {
        MarkObserved();
        RethrowIfFailed();
        if (!_value) throw InvalidOperationException("The result of the task has already been taken.");
        T value = std::move(*_value);
        _value.reset();
        return value;
    }

private:
    std::optional<T> _value;
};

template <>
class Promise<void> : public PromiseBase {
public:
    Task<void> get_return_object() noexcept;
    void return_void() noexcept { SetSucceeded(); }
    void TakeResult() {
        MarkObserved();
        RethrowIfFailed();
    }
};

}  // namespace detail

// Writing coroutines with GCC 12 (the compiler of this tool chain), two of its faults to keep clear of:
// - no co_await in the condition of a while or for loop or an if: await into a local, then test it;
// - no co_await of an aggregate-initialised temporary (co_await Awaiter{x}): its members are
//   destroyed twice. Await what a function returns, or a type with a constructor. A lambda written
//   inside the co_await expression is such a temporary too: one that captures by value anything with
//   a destructor (a shared_ptr, a string) goes into a named local first.
// Coroutine lambdas take their state as parameters: captures die with the lambda object, which is
// usually gone by the first suspension.
//
// A coroutine that starts at once (it runs synchronously until its first suspension) and resumes
// only on the main thread. Awaiting it gives its result or rethrows its exception. Move-only; the
// result is taken once (by co_await or GetResult). Dropping the handle does not stop the task.
// A failure nobody observed is logged when the task and its handle are both gone; a cancellation
// (OperationCanceledException) is not.
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() noexcept = default;
    explicit Task(Handle handle) noexcept : _handle(handle) {}
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    // A task that has already succeeded with `value`.
    template <class U = T>
    requires(!std::is_void_v<U>) static Task FromResult(U value) { co_return value; }
    // A task that has already failed with `error` (a cancellation when it holds one).
    static Task FromException(std::exception_ptr error) {
        co_await std::suspend_never{};
        std::rethrow_exception(error);
    }
    static Task FromCanceled() {
        return FromException(std::make_exception_ptr(OperationCanceledException()));
    }

    // False for a default-constructed or moved-from task.
    bool IsValid() const noexcept { return static_cast<bool>(_handle); }
    TaskStatus Status() const noexcept { return _handle ? _handle.promise().Status() : TaskStatus::Pending; }
    bool IsCompleted() const noexcept { return Status() != TaskStatus::Pending; }
    bool IsCompletedSuccessfully() const noexcept { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const noexcept { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const noexcept { return Status() == TaskStatus::Canceled; }

    // The result of a completed task, or its exception rethrown. Throws InvalidOperationException
    // when the task has not completed (or is empty, or its result was taken).
    T GetResult() {
        if (!IsCompleted()) throw InvalidOperationException("The task has not completed yet.");
        return _handle.promise().TakeResult();
    }

    // Lets the task run on its own: an exception it ends with is logged, a cancellation ends it quietly.
    void Forget() noexcept { Release(); }

    struct AwaiterBase {
        Handle handle;
        bool await_ready() const {
            if (!handle) throw InvalidOperationException("Cannot await an empty task.");
            return handle.promise().IsDone();
        }
        void await_suspend(std::coroutine_handle<> continuation) noexcept {
            ENGINE_ASSERT(!handle.promise().HasContinuation(),
                          "a task can be awaited by one awaiter at a time");
            handle.promise().SetContinuation(continuation);
        }
        ~AwaiterBase() {
            // The awaiting frame is being destroyed while the task still runs (engine shutdown).
            if (handle && !handle.promise().IsDone()) handle.promise().ClearContinuation();
        }
    };
    struct Awaiter : AwaiterBase {
        T await_resume() { return this->handle.promise().TakeResult(); }
    };
    // Gives false (a void task) or an empty optional instead of throwing when the task was cancelled.
    struct SuppressedAwaiter : AwaiterBase {
        using Result = std::conditional_t<std::is_void_v<T>, bool,
                                          std::optional<std::conditional_t<std::is_void_v<T>, int, T>>>;
        Result await_resume() {
            auto& promise = this->handle.promise();
            if (promise.Status() == TaskStatus::Canceled) {
                promise.MarkObserved();
                return Result{};
            }
            if constexpr (std::is_void_v<T>) {
                promise.TakeResult();
                return true;
            } else {
                return Result(promise.TakeResult());
            }
        }
    };
    Awaiter operator co_await() const noexcept { return Awaiter{{_handle}}; }
    // co_await gives false / an empty optional when the task ends with a cancellation; other failures
    // still propagate. The task must outlive the await.
    SuppressedAwaiter SuppressCancellationThrow() const noexcept { return SuppressedAwaiter{{_handle}}; }

    // Internal: the promise, for the combinators.
    promise_type& Promise() const noexcept { return _handle.promise(); }

private:
    void Release() noexcept {
        if (_handle) std::exchange(_handle, {}).promise().ReleaseHandle();
    }
    Handle _handle;
};

// A task that has already succeeded.
Task<void> CompletedTask();

namespace detail {

template <class T>
Task<T> Promise<T>::get_return_object() noexcept {
    auto handle = std::coroutine_handle<Promise<T>>::from_promise(*this);
    _self = handle;
    return Task<T>(handle);
}

inline Task<void> Promise<void>::get_return_object() noexcept {
    auto handle = std::coroutine_handle<Promise<void>>::from_promise(*this);
    _self = handle;
    return Task<void>(handle);
}

// Awaits a task without taking its result or rethrowing (the combinators read them afterwards).
// Awaiters here have constructors: GCC 12 destroys the members of an aggregate-initialised co_await
// operand twice.
template <class T>
struct SettleAwaiter {
    explicit SettleAwaiter(const Task<T>& awaited) : task(awaited) {}
    const Task<T>& task;
    bool await_ready() const noexcept { return !task.IsValid() || task.IsCompleted(); }
    void await_suspend(std::coroutine_handle<> continuation) const noexcept {
        task.Promise().SetContinuation(continuation);
    }
    void await_resume() const noexcept {}
    ~SettleAwaiter() {
        if (task.IsValid() && !task.IsCompleted()) task.Promise().ClearContinuation();
    }
};

}  // namespace detail
}  // namespace engine
