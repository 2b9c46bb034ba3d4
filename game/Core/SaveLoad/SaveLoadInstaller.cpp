/*
 * Registers local saving as two root singletons: the keeper of the last save time and the save
 * provider that depends on it. Both are reachable as themselves and through their interfaces.
 */
#include "game/Core/SaveLoad/SaveLoadInstaller.h"

#include <memory>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "game/Core/Meta/Modules/MetaCore.h"
#include "game/Core/Meta/States/StateTypeName.h"
#include "game/Core/SaveLoad/LastSaveTimeProvider.h"
#include "game/Core/SaveLoad/LocalSaveProvider.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

void SaveLoadInstaller::InstallSaveLoad(const FeatureRows& rows) {
    rows.Root([](engine::ContainerBuilder& builder) {
        builder.Register<LastSaveTimeProvider>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
        builder
            .RegisterFactory(engine::Lifespan::Singleton,
                             [](engine::Container& container) {
                                 // Built by a factory because its arguments are computed values:
                                 // the device identifier becomes the file encoding key and must
                                 // not be empty, and the collected StateTypeName entries form the
                                 // fixed set of record names the provider accepts.
                                 return std::make_unique<LocalSaveProvider>(
                                     container.Resolve<LastSaveTimeProvider>(),
                                     container.Resolve<engine::Device>().UniqueIdentifier(),
                                     MetaCore::SaveDir(container.Resolve<engine::Application>()),
                                     container.ResolveAll<StateTypeName>());
                             })
            .AsSelfAndInterfaces();
    });
}

}  // namespace game
