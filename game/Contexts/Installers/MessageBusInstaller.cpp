/*
 * Registers three bus classes that differ in lifetime, so the class a service asks for decides how
 * widely its messages are shared.
 */
#include "game/Contexts/Installers/MessageBusInstaller.h"

#include "game/Core/App/Events/MessageBus.h"

namespace game {

void MessageBusInstaller::InstallMessageBus(engine::ContainerBuilder& containerBuilder) {
    containerBuilder.Register<GlobalMessageBus>(engine::Lifespan::Singleton);
    containerBuilder.Register<ScopedMessageBus>(engine::Lifespan::Scoped);
    containerBuilder.Register<TransientMessageBus>(engine::Lifespan::Transient);
}

}  // namespace game
