/*
 * Adds the cache helper and the linking of definitions to the container through the meta module
 * rows.
 */
#include "game/Core/App/Definitions/CoreDefinitionsInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/AssetsCacheHelper.h"
#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

void CoreDefinitionsInstaller::InstallCoreDefinitions(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        builder.Register<AssetsCacheHelper>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
        // A definition that names a missing one fails the start, naming both.
        builder.RegisterBuildCallback([](engine::Container& container) {
            // Linking needs the provider, so it runs as a build callback, when the container can
            // resolve it, and not during registration.
            IDefinitionWithReferences::LinkAll(container.Resolve<IDefinitionsProvider>());
        });
    });
}

}  // namespace game
