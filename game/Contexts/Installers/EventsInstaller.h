#pragma once

#include <span>
#include <string_view>

#include "engine/di/ContainerBuilder.h"

namespace game {

// The message broker of the root scope with the game's message types.
class EventsInstaller {
public:
    // Registers the brokers' options (subscribing on a disposed broker is silently ignored), makes the
    // built container the provider of the broker's global access point, and registers one broker per
    // message type, in the order of MessageTypeNames. Services then take IPublisher<T>& and
    // ISubscriber<T>& of those types.
    static void InstallEvents(engine::ContainerBuilder& containerBuilder);
    // The qualified names of the registered message types, in registration order.
    static std::span<const std::string_view> MessageTypeNames();
};

}  // namespace game
