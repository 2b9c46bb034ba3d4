/*
 * Hands `rows.MetaModules` a callback that registers AssetsCacheHelper with singleton lifespan,
 * under its own type and its interfaces; nothing is registered until that callback runs.
 */
#include "game/Core/Definitions/CoreDefinitionsInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/Definitions/AssetsCacheHelper.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

void CoreDefinitionsInstaller::InstallCoreDefinitions(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        builder.Register<AssetsCacheHelper>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
    });
}

}  // namespace game
