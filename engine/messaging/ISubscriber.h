#pragma once

#include <functional>

#include "engine/messaging/Subscription.h"

namespace engine {

// Subscribes handlers to the messages of type T published on one broker.
template <class T>
class ISubscriber {
public:
    using Handler = std::function<void(const T&)>;
    using Filter = std::function<bool(const T&)>;

    virtual ~ISubscriber() = default;

    // Calls `handler` for every message published from the next delivery on, until the returned
    // subscription is disposed (or destroyed: keep it, typically in the owner's DisposableBag).
    // Throws ArgumentNullException for an empty handler; on a disposed broker throws
    // ObjectDisposedException or, when its options say so, returns an empty subscription.
    virtual Subscription Subscribe(Handler handler) = 0;
    // The same for the messages that satisfy `filter`, tested at each delivery before the handler.
    virtual Subscription Subscribe(Handler handler, Filter filter) = 0;
};

}  // namespace engine
