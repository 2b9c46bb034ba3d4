#pragma once

#include "engine/messaging/EventChannel.h"
#include "engine/messaging/MessageBrokerOptions.h"

namespace engine {

// Makes private channels (per-instance publisher and subscriber pairs) with the options of the
// container's brokers. Stateless beyond the options; cheap to share.
class EventFactory {
public:
    explicit EventFactory(MessageBrokerOptions options = {}) : _options(options) {}

    template <class T>
    EventChannel<T> CreateEvent() const {
        return EventChannel<T>(_options);
    }

    const MessageBrokerOptions& Options() const noexcept { return _options; }

private:
    MessageBrokerOptions _options;
};

}  // namespace engine
