#pragma once

#include <coroutine>
#include <utility>

namespace engine::detail {

// Wraps a cancellable awaiter so that co_await gives true when the wait ended normally and false when
// it was cancelled, instead of throwing OperationCanceledException. Other errors still propagate.
template <class Awaiter>
class [[nodiscard]] Suppressed {
public:
    explicit Suppressed(Awaiter&& awaiter) : _awaiter(std::move(awaiter)) {}
    bool await_ready() { return _awaiter.await_ready(); }
    void await_suspend(std::coroutine_handle<> handle) { _awaiter.await_suspend(handle); }
    bool await_resume() { return _awaiter.TryResume(); }

private:
    Awaiter _awaiter;
};

}  // namespace engine::detail
