#pragma once

#include <type_traits>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/CancellationToken.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"

namespace engine {

// Waits for the first message of `subscriber` that satisfies `filter` (any message when it is empty)
// and returns a copy of it. Subscribes at the call and unsubscribes when the message arrives or the
// wait ends. A cancelled `token` ends the wait with OperationCanceledException. The awaiting code
// resumes inside the delivery of that message, before the handlers subscribed after this wait.
template <class T>
Task<T> FirstMessageAsync(ISubscriber<T>& subscriber, typename ISubscriber<T>::Filter filter = {},
                          CancellationToken token = {}) {
    static_assert(std::is_copy_constructible_v<T>, "The first message is returned by copy");
    token.ThrowIfCancellationRequested();
    TaskCompletionSource<T> completion;
    Subscription subscription;
    auto handler = [&completion, &subscription](const T& message) {
        subscription.Dispose();
        completion.TrySetResult(message);  // may resume (and end) this coroutine: nothing after it
    };
    subscription = filter ? subscriber.Subscribe(handler, std::move(filter)) : subscriber.Subscribe(handler);
    co_return co_await completion.Task(token);
}

}  // namespace engine
