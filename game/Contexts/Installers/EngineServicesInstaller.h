#pragma once

#include "engine/di/ContainerBuilder.h"

namespace engine {
class Engine;
}

namespace game {

// The engine's services as the root scope hands them out, so that feature code receives them by
// injection: the platform and its views (application with the data folder, device, preferences,
// screen), the frame loop with its time, scenes, assets, audio, input, tweens, animation, UI, rendering,
// physics and navigation, each registered as itself and not owned (the engine outlives every scope). Called
// first, so that every later registration can depend on them.
class EngineServicesInstaller {
public:
    static void InstallEngineServices(engine::ContainerBuilder& builder, engine::Engine& engine);
};

}  // namespace game
