#pragma once

namespace engine {

// Publishes messages of type T (a value record, or an interface whose implementations are published
// under it) to the subscribers of T's broker.
template <class T>
class IPublisher {
public:
    virtual ~IPublisher() = default;
    // Delivers `message` synchronously to every subscriber, in subscription order, before returning.
    // An exception thrown by a handler ends the delivery and propagates to the caller.
    virtual void Publish(const T& message) = 0;
};

}  // namespace engine
