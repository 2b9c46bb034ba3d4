#pragma once

#include <memory>

#include "engine/core/IDisposable.h"
#include "engine/messaging/MessageBroker.h"

namespace engine {

// A private channel of messages of type T: a broker of its own, not shared with the container's
// brokers, that belongs to one owner (an object's own notifications). The owner keeps the channel,
// publishes through Publisher() and hands Subscriber() to whoever listens to it; both stay valid as
// long as the channel, also when it is moved. Disposing it (or destroying it) drops the subscriptions;
// publishing afterwards reaches nobody. Move-only.
template <class T>
class EventChannel final : public IDisposable {
public:
    explicit EventChannel(MessageBrokerOptions options = {})
        : _broker(std::make_unique<MessageBroker<T>>(options)) {}

    IPublisher<T>& Publisher() const noexcept { return *_broker; }
    ISubscriber<T>& Subscriber() const noexcept { return *_broker; }

    void Dispose() override {
        if (_broker) _broker->Dispose();
    }
    bool IsDisposed() const noexcept { return !_broker || _broker->IsDisposed(); }

private:
    std::unique_ptr<MessageBroker<T>> _broker;
};

}  // namespace engine
