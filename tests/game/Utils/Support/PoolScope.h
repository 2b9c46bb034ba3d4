#pragma once

#include <memory>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di_scene/ComponentRegistration.h"
#include "engine/runtime/Engine.h"
#include "game/Contexts/Installers/EngineServicesInstaller.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/ResourcePrototypeProvider.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game::test {

// A scope with the running engine's services and an object pool on a new object, as scene scopes have
// one; `templates` loads what the pool is asked for by name.
inline std::unique_ptr<engine::Container> BuildPoolScope(IResourceProvider& templates) {
    engine::ContainerBuilder builder;
    EngineServicesInstaller::InstallEngineServices(builder, engine::Engine::Current());
    builder.RegisterInstance<IResourceProvider>(templates);
    builder.Register<ResourcePrototypeProvider>(engine::Lifespan::Singleton).AsInterfaces();
    engine::RegisterComponentOnNewObject<ObjectPool>(builder, engine::Lifespan::Scoped, "Pool");
    return builder.Build();
}

}  // namespace game::test
