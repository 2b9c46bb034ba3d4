#pragma once

#include "engine/di/ContainerBuilder.h"

namespace game {

// The game's own buses, one per lifetime: GlobalMessageBus (singleton), ScopedMessageBus (one per
// scope, cleared with it) and TransientMessageBus (one per request), each answering for its own type.
class MessageBusInstaller {
public:
    static void InstallMessageBus(engine::ContainerBuilder& containerBuilder);
};

}  // namespace game
