/*
 * Turns a coroutine into an input range for range-based for loops. The Generator owns the
 * coroutine frame and its iterators only borrow the handle, so they must not outlive it. begin()
 * and ++ both step through Advance, which runs the body to its next co_yield; the promise holds
 * the yielded value for the iterator to read.
 */
#pragma once

#include <coroutine>
#include <exception>
#include <iterator>
#include <optional>
#include <utility>

namespace game {

// A lazy sequence written as a coroutine: the body runs while the consumer steps through it, and an
// exception of the body reaches the consumer at the step that raised it. One pass only: a second
// begin() continues where the first pass stopped.
template <class T>
class Generator {
public:
    struct promise_type {
        std::optional<T> current;
        std::exception_ptr error;

        Generator get_return_object() {
            return Generator(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Suspending at the end keeps the frame alive after the body finishes, so done() and the
        // stored error can still be read; the Generator destroys the frame.
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(T value) {
            current.emplace(std::move(value));
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

        const T& operator*() const { return *_handle.promise().current; }
        const T* operator->() const { return &*_handle.promise().current; }
        // The iterator must not equal end(): resuming a finished coroutine is undefined.
        Iterator& operator++() {
            Advance(_handle);
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const Iterator& it, std::default_sentinel_t) {
            return !it._handle || it._handle.done();
        }

    private:
        std::coroutine_handle<promise_type> _handle;
    };

    Generator(Generator&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Generator& operator=(Generator&& other) noexcept {
        if (this != &other) {
            if (_handle) _handle.destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Generator(const Generator&) = delete;
    Generator& operator=(const Generator&) = delete;
    ~Generator() {
        if (_handle) _handle.destroy();
    }

    Iterator begin() {
        if (_handle && !_started) {
            _started = true;
            Advance(_handle);
        }
        return Iterator(_handle);
    }
    std::default_sentinel_t end() const { return {}; }

private:
    explicit Generator(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    static void Advance(std::coroutine_handle<promise_type> handle) {
        // The previous value is destroyed before the body goes on, so a reference taken from the
        // iterator ends at the next step.
        handle.promise().current.reset();
        handle.resume();
        // The error is taken out before it is thrown. The body has finished by then, so a later
        // begin() equals end().
        if (handle.promise().error) std::rethrow_exception(std::exchange(handle.promise().error, {}));
    }

    std::coroutine_handle<promise_type> _handle;
    bool _started = false;
};

}  // namespace game
