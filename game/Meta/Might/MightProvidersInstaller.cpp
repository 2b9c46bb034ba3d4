#include "game/Meta/Might/MightProvidersInstaller.h"

#include <memory>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/ISubscriber.h"
#include "game/Core/Definitions/DefinitionTypeOf.h"
#include "game/Core/Definitions/IDefinitionsProvider.h"
#include "game/Meta/Collectables/CollectablesModule.h"
#include "game/Meta/EquipmentSystem/EquipmentModule.h"
#include "game/Meta/Might/ArtifactsMightConfig.h"
#include "game/Meta/Might/CollectablesMightConfig.h"
#include "game/Meta/Might/CollectablesMightProvider.h"
#include "game/Meta/Might/EquipmentMightConfig.h"
#include "game/Meta/Might/EquipmentMightProvider.h"
#include "game/Meta/Might/GoldenUpgradeMightConfig.h"
#include "game/Meta/Might/MightConfig.h"
#include "game/Meta/Might/MightEvents.h"
#include "game/Meta/Might/MightService.h"
#include "game/Meta/Might/PetMightConfig.h"
#include "game/Meta/Might/PetMightProvider.h"
#include "game/Meta/Might/TreeProgressionMightConfig.h"
#include "game/Meta/Parts/PartsModule.h"
#include "game/Meta/Parts/PartsUpgradeModule.h"
#include "game/Pets/PetController.h"
#include "game/Pets/PetSkinsModule.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void MightProvidersInstaller::InstallMightProviders(const FeatureRows& rows) {
    // The providers of each feature join here, before the service, as their features' modules land:
    // they subscribe to the feature changes first, so their caches are dropped before the service
    // announces the change. The others' wait for their modules.
    rows.Root([](engine::ContainerBuilder& builder) {
        builder
            .RegisterFactory(engine::Lifespan::Singleton,
                             [](engine::Container& c) {
                                 return std::make_unique<EquipmentMightProvider>(
                                     c.Resolve<engine::ISubscriber<FeatureChangeEvent>>(),
                                     c.Resolve<IDefinitionsProvider>().Get<EquipmentMightConfig>(
                                         EquipmentMightProvider::ConfigId),
                                     c.Resolve<EquipmentModule>(), c.Resolve<PartsModule>(),
                                     c.Resolve<PartsUpgradeModule>());
                             })
            .As<IMightProvider>()
            .As<engine::IDisposable>();
        builder
            .RegisterFactory(
                engine::Lifespan::Singleton,
                [](engine::Container& c) {
                    return std::make_unique<PetMightProvider>(
                        c.Resolve<engine::ISubscriber<FeatureChangeEvent>>(),
                        c.Resolve<IDefinitionsProvider>().Get<PetMightConfig>(PetMightProvider::ConfigId),
                        c.Resolve<PetController>(), c.Resolve<PetSkinsModule>());
                })
            .As<IMightProvider>()
            .As<engine::IDisposable>();
        builder
            .RegisterFactory(engine::Lifespan::Singleton,
                             [](engine::Container& c) {
                                 return std::make_unique<CollectablesMightProvider>(
                                     c.Resolve<engine::ISubscriber<FeatureChangeEvent>>(),
                                     c.Resolve<IDefinitionsProvider>().Get<CollectablesMightConfig>(
                                         CollectablesMightProvider::ConfigId),
                                     c.Resolve<CollectablesModule>());
                             })
            .As<IMightProvider>()
            .As<engine::IDisposable>();
        builder.Register<MightService>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
    });
}

void MightProvidersInstaller::RegisterMightProvidersTypes(FeatureTypes& types) {
    types.Message<MightChangedEvent>();
    types.Record<MightConfig>();
    types.Record<EquipmentMightConfig>();
    types.Record<PetMightConfig>();
    types.Record<CollectablesMightConfig>();
    types.Record<ArtifactsMightConfig>();
    types.Record<TreeProgressionMightConfig>();
    types.Record<GoldenUpgradeMightConfig>();
}

}  // namespace game
