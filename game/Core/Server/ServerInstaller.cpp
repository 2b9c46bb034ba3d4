/*
 * Connects the server client to the game in two separate steps: services go into the root
 * container, and the database settings go into the type list as a record. The manager and the
 * pinger are singletons, so the root shares one of each.
 */
#include "game/Core/Server/ServerInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "engine/platform/Pinger.h"
#include "game/Core/Definitions/DefinitionTypeOf.h"
#include "game/Core/Server/Data/DataBaseConfig.h"
#include "game/Core/Server/ServerManager.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void ServerInstaller::InstallServer(const FeatureRows& rows) {
    rows.Root([](engine::ContainerBuilder& builder) {
        builder.Register<engine::Pinger>(engine::Lifespan::Singleton);
        builder.Register<ServerManager>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
    });
}

void ServerInstaller::RegisterServerTypes(FeatureTypes& types) {
    types.Record<DataBaseConfig>();
}

}  // namespace game
