/*
 * Builds the save store and the last-save-time provider as root singletons, and supplies the check
 * that weighs a device identifier by how the save files read with it. The store's factory takes
 * its key, folder and accepted record names from the container, so the device, the application and
 * the state type names have to be resolvable when it runs.
 */
#include "game/Core/App/SaveLoad/SaveLoadInstaller.h"

#include <memory>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "game/Core/App/Meta/Modules/MetaCore.h"
#include "game/Core/App/Meta/States/StateTypeName.h"
#include "game/Core/App/SaveLoad/LastSaveTimeProvider.h"
#include "game/Core/App/SaveLoad/LocalSaveProvider.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

void SaveLoadInstaller::InstallSaveLoad(const FeatureRows& rows) {
    rows.Root([](engine::ContainerBuilder& builder) {
        builder.Register<LastSaveTimeProvider>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
        builder
            .RegisterFactory(engine::Lifespan::Singleton,
                             [](engine::Container& container) {
                                 const engine::Device& device = container.Resolve<engine::Device>();
                                 auto provider = std::make_unique<LocalSaveProvider>(
                                     container.Resolve<LastSaveTimeProvider>(), device.UniqueIdentifier(),
                                     MetaCore::SaveDir(container.Resolve<engine::Application>()),
                                     container.ResolveAll<StateTypeName>());
                                 // Called for its log message alone: the returned flag is dropped
                                 // and the store is handed out either way.
                                 if (device.Origin() == engine::IdentifierOrigin::Created)
                                     provider->ReportNewDeviceIdentifier();
                                 return provider;
                             })
            .AsSelfAndInterfaces();
    });
}

engine::IdentifierCheck SaveLoadInstaller::DeviceIdentifierCheck() {
    return [](const std::filesystem::path& dataFolder, std::string_view identifier) {
        // This path has to name the folder the store uses, or the identifier would be judged by
        // other files.
        return LocalSaveProvider::FitOf(dataFolder / MetaCore::SaveFolderName, identifier);
    };
}

}  // namespace game
