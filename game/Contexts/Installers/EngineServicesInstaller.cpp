/*
 * Publishes objects that the running engine already holds, so that the container can inject them.
 * Nothing is constructed here: each accessor's result is handed straight to RegisterInstance,
 * which makes the engine a precondition for the whole scope tree. The platform's own parts come
 * first, then the engine's systems.
 */
#include "game/Contexts/Installers/EngineServicesInstaller.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/SceneSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"

namespace game {

void EngineServicesInstaller::InstallEngineServices(engine::ContainerBuilder& builder,
                                                    engine::Engine& engine) {
    // The platform is registered both as a whole and through four of its parts, so a service can
    // ask for just the part it uses.
    engine::Platform& platform = engine.GetPlatform();
    builder.RegisterInstance(platform);
    // The vibrator and the advertising id can be replaced on the platform: users read them through it.
    builder.RegisterInstance(platform.GetApplication());
    builder.RegisterInstance(platform.GetDevice());
    builder.RegisterInstance(platform.GetPreferences());
    builder.RegisterInstance(platform.GetScreen());
    // From here on the instances come from the engine itself. A system added to the engine becomes
    // injectable only when it gets a line of its own.
    builder.RegisterInstance(engine.Loop());
    builder.RegisterInstance(engine.Scenes());
    builder.RegisterInstance(engine.Assets());
    builder.RegisterInstance(engine.Audio());
    builder.RegisterInstance(engine.Input());
    builder.RegisterInstance(engine.Tweens());
    builder.RegisterInstance(engine.Animation());
    builder.RegisterInstance(engine.Ui());
    builder.RegisterInstance(engine.Render());
    builder.RegisterInstance(engine.Physics());
    builder.RegisterInstance(engine.Navigation());
}

}  // namespace game
