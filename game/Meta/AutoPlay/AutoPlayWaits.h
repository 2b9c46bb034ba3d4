#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/async/Delay.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/CancellationToken.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"

namespace game {

namespace detail {

inline engine::Task<void> CompleteAfter(double seconds, engine::TaskCompletionSource<void> done,
                                        engine::CancellationToken token) {
    const bool waited =
        co_await engine::Delay(seconds, engine::DelayType::Scaled, token).SuppressCancellationThrow();
    if (waited) done.TrySetResult();
}

}  // namespace detail

// Completes at the first message of T that `filter` accepts or, when `gameSeconds` is given, once that
// much game time has passed, whichever comes first. A cancelled token ends the wait with
// OperationCanceledException. The subscription and the timer end with the wait.
template <class T>
engine::Task<void> NextMessageOrDelay(engine::ISubscriber<T>& subscriber,
                                      std::function<bool(const T&)> filter, std::optional<double> gameSeconds,
                                      engine::CancellationToken token) {
    engine::TaskCompletionSource<void> done;
    auto handler = [done](const T&) mutable { done.TrySetResult(); };
    engine::Subscription subscription = subscriber.Subscribe(std::move(handler), std::move(filter));
    engine::CancellationTokenSource timer = engine::CancellationTokenSource::CreateLinkedTokenSource({token});
    if (gameSeconds) detail::CompleteAfter(*gameSeconds, done, timer.Token()).Forget();
    engine::Task<void> wait = done.Task(token);
    try {
        co_await wait;
    } catch (...) {
        timer.Cancel();
        throw;
    }
    timer.Cancel();
}

// Completes at the first message of T that `filter` accepts (see NextMessageOrDelay).
template <class T>
engine::Task<void> NextMessage(engine::ISubscriber<T>& subscriber, std::function<bool(const T&)> filter,
                               engine::CancellationToken token) {
    return NextMessageOrDelay(subscriber, std::move(filter), std::nullopt, std::move(token));
}

}  // namespace game
