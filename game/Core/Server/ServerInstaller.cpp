#include "game/Core/Server/ServerInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "engine/platform/Pinger.h"
#include "game/Core/Server/ServerManager.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

void ServerInstaller::InstallServer(const FeatureRows& rows) {
    rows.Root([](engine::ContainerBuilder& builder) {
        builder.Register<engine::Pinger>(engine::Lifespan::Singleton);
        builder.Register<ServerManager>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
    });
}

}  // namespace game
