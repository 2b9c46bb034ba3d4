#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "game/Core/App/Events/MessageHandler.h"

namespace game {

namespace detail {
// What the bus keeps of a channel without knowing its message type.
class MessageBusChannelBase {
public:
    virtual ~MessageBusChannelBase() = default;
};
}  // namespace detail

// The channel of one message type on the own bus: the callbacks subscribed to T, called in subscription
// order, synchronously, by Push. Channels live behind std::shared_ptr (Create); whoever holds one keeps
// using it after its bus has been cleared. One thread: the callback list is replaced without locking.
//
// Delivery goes over the list as it was when Push began: the list is never changed in place but
// replaced on every subscribe and dispose, so a callback subscribed during a delivery is first called by
// the next Push and one disposed during it is still called if not yet reached. A callback's exception
// ends the delivery and reaches the pusher. Pushing allocates nothing.
template <class T>
class MessageBusChannel final : public detail::MessageBusChannelBase,
                                public std::enable_shared_from_this<MessageBusChannel<T>> {
    struct Token {};

public:
    using List = std::vector<MessageHandler<T>>;

    // A subscription of one callback: a small value. Its disposed flag belongs to the value, so a copy
    // made before the first Dispose removes the callback once more when it is still subscribed (from a
    // second subscription of the same callback).
    class Subscription {
    public:
        // Removes the callback from its channel (its occurrence added last), once per value.
        void Dispose() {
            if (_disposed) return;
            if (auto channel = _busSource.lock()) channel->Remove(_handler);
            _disposed = true;
        }

        bool IsDisposed() const { return _disposed; }

    private:
        friend class MessageBusChannel;
        Subscription(MessageHandler<T> handler, std::weak_ptr<MessageBusChannel> busSource)
            : _handler(std::move(handler)), _busSource(std::move(busSource)) {}

        MessageHandler<T> _handler;
        std::weak_ptr<MessageBusChannel> _busSource;
        bool _disposed = false;
    };

    static std::shared_ptr<MessageBusChannel> Create() {
        return std::make_shared<MessageBusChannel>(Token{});
    }
    explicit MessageBusChannel(Token) {}
    MessageBusChannel(const MessageBusChannel&) = delete;
    MessageBusChannel& operator=(const MessageBusChannel&) = delete;

    // Appends `handler`; the same handler subscribed twice is called twice per push.
    Subscription Subscribe(MessageHandler<T> handler) {
        auto next = std::make_shared<List>();
        next->reserve((_baseTypeHandler ? _baseTypeHandler->size() : 0) + 1);
        if (_baseTypeHandler) next->assign(_baseTypeHandler->begin(), _baseTypeHandler->end());
        next->push_back(handler);
        _baseTypeHandler = std::move(next);
        return Subscription(std::move(handler), this->weak_from_this());
    }

    void Push(const T& message) const {
        // The snapshot keeps the list alive through the delivery, whatever the callbacks change.
        const std::shared_ptr<const List> snapshot = _baseTypeHandler;
        if (!snapshot) return;
        for (const MessageHandler<T>& handler : *snapshot) handler.Invoke(message);
    }

    std::size_t SubscriberCount() const { return _baseTypeHandler ? _baseTypeHandler->size() : 0; }

private:
    void Remove(const MessageHandler<T>& handler) {
        if (!_baseTypeHandler) return;
        const List& current = *_baseTypeHandler;
        auto found = std::find(current.rbegin(), current.rend(), handler);
        if (found == current.rend()) return;
        if (current.size() == 1) {
            _baseTypeHandler.reset();
            return;
        }
        const auto index = static_cast<std::size_t>(std::distance(current.begin(), found.base()) - 1);
        auto next = std::make_shared<List>();
        next->reserve(current.size() - 1);
        next->insert(next->end(), current.begin(), current.begin() + static_cast<std::ptrdiff_t>(index));
        next->insert(next->end(), current.begin() + static_cast<std::ptrdiff_t>(index) + 1, current.end());
        _baseTypeHandler = std::move(next);
    }

    // Null while nobody is subscribed.
    std::shared_ptr<const List> _baseTypeHandler;
};

}  // namespace game
