#pragma once

#include <memory>
#include <shared_mutex>
#include <type_traits>
#include <unordered_map>

#include "engine/core/IDisposable.h"
#include "engine/di/TypeId.h"
#include "game/Core/App/Events/MessageBusChannel.h"

namespace game {

// The game's own small bus: one channel per message type (created on first use), synchronous
// delivery to the callbacks subscribed on it (MessageBusChannel). The channel map tolerates lookups
// from several threads; channels themselves are used from one thread.
class MessageBus : public engine::IDisposable {
public:
    MessageBus() = default;
    MessageBus(const MessageBus&) = delete;
    MessageBus& operator=(const MessageBus&) = delete;
    ~MessageBus() override = default;

    template <class T>
    std::shared_ptr<MessageBusChannel<T>> GetOrCreateChannel() {
        constexpr engine::TypeId type = engine::TypeIdOf<T>();
        if (auto found = Find(type)) return std::static_pointer_cast<MessageBusChannel<T>>(std::move(found));
        return std::static_pointer_cast<MessageBusChannel<T>>(Add(type, MessageBusChannel<T>::Create()));
    }

    // Delivers a default-made T (a value of zeroed fields).
    template <class T>
    requires std::is_default_constructible_v<T>
    void PushMessage() { PushMessage<T>(T{}); }

    template <class T>
    void PushMessage(const T& eventData) {
        GetOrCreateChannel<T>()->Push(eventData);
    }

    template <class T>
    typename MessageBusChannel<T>::Subscription Subscribe(MessageHandler<T> handler) {
        return GetOrCreateChannel<T>()->Subscribe(std::move(handler));
    }

    // Forgets every channel. Holders of a channel keep it, with its subscribers; the bus makes a new,
    // empty channel on the next use of the type.
    void Clear();
    // The same as Clear.
    void Dispose() override;

private:
    std::shared_ptr<detail::MessageBusChannelBase> Find(engine::TypeId type) const;
    // Stores `channel` under `type` unless another thread stored one first; returns the one stored.
    std::shared_ptr<detail::MessageBusChannelBase> Add(
        engine::TypeId type, std::shared_ptr<detail::MessageBusChannelBase> channel);

    mutable std::shared_mutex _mutex;
    std::unordered_map<engine::TypeId, std::shared_ptr<detail::MessageBusChannelBase>> _cache;
};

// The buses the container hands out, one type per lifetime: the root's singleton, one per scope, and
// one per request.
class GlobalMessageBus final : public MessageBus {};
class ScopedMessageBus final : public MessageBus {};
class TransientMessageBus final : public MessageBus {};

}  // namespace game
