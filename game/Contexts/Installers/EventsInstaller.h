#pragma once

#include "engine/di/ContainerBuilder.h"

namespace game {

// The message broker of the root scope with the game's message types.
class EventsInstaller {
public:
    // Registers the brokers' options (subscribing on a disposed broker is silently ignored), makes the
    // built container the provider of the broker's global access point, and registers one broker per
    // message type of every feature, in the order of GameTypes::RegisterFeatures. Services then take
    // IPublisher<T>& and ISubscriber<T>& of those types.
    static void InstallEvents(engine::ContainerBuilder& containerBuilder);
};

}  // namespace game
