/*
 * Registers the server client's services by lifetime: the pinger and the server manager as root
 * singletons, the leaderboard profile pusher as a root singleton in its own row, and the reward
 * helper scoped to the meta scene. A separate call records the database settings type.
 */
#include "game/Services/Server/ServerInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "engine/platform/Pinger.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Services/Server/Data/DataBaseConfig.h"
#include "game/Services/Server/ServerHelper.h"
#include "game/Services/Server/ServerManager.h"
#include "game/Services/Server/ServerRewardsHelper.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void ServerInstaller::InstallServer(const FeatureRows& rows) {
    rows.Root([](engine::ContainerBuilder& builder) {
        // The server manager's constructor takes the pinger, so the two are registered together.
        builder.Register<engine::Pinger>(engine::Lifespan::Singleton);
        builder.Register<ServerManager>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
    });
    rows.Root<Helper>([](engine::ContainerBuilder& builder) {
        builder.Register<ServerHelper>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
    });
    rows.MetaScene([](engine::ContainerBuilder& builder) {
        builder.Register<ServerRewardsHelper>(engine::Lifespan::Scoped).AsSelf();
    });
}

void ServerInstaller::RegisterServerTypes(FeatureTypes& types) {
    types.Record<DataBaseConfig>();
}

}  // namespace game
