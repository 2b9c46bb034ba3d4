#include "game/Core/App/Events/MessageBus.h"

#include <mutex>

namespace game {

std::shared_ptr<detail::MessageBusChannelBase> MessageBus::Find(engine::TypeId type) const {
    std::shared_lock lock(_mutex);
    auto found = _cache.find(type);
    return found == _cache.end() ? nullptr : found->second;
}

std::shared_ptr<detail::MessageBusChannelBase> MessageBus::Add(
    engine::TypeId type, std::shared_ptr<detail::MessageBusChannelBase> channel) {
    // Keeping the channel another thread stored meanwhile: replacing it would orphan the
    // subscriptions made on it.
    std::unique_lock lock(_mutex);
    return _cache.try_emplace(type, std::move(channel)).first->second;
}

void MessageBus::Clear() {
    decltype(_cache) old;
    {
        std::unique_lock lock(_mutex);
        old.swap(_cache);
    }
    // `old` is released outside the lock: a channel's last owner may run arbitrary destructors.
}

void MessageBus::Dispose() {
    Clear();
}

}  // namespace game
