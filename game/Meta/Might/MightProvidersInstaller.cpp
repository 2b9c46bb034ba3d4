#include "game/Meta/Might/MightProvidersInstaller.h"

#include <memory>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/ISubscriber.h"
#include "game/Core/Definitions/DefinitionTypeOf.h"
#include "game/Core/Definitions/IDefinitionsProvider.h"
#include "game/Meta/Artifacts/Core/IArtifactsModule.h"
#include "game/Meta/Collectables/CollectablesModule.h"
#include "game/Meta/CombatMastership/Core/ICombatMasteryModule.h"
#include "game/Meta/EquipmentSystem/EquipmentModule.h"
#include "game/Meta/GoldenUpgrade/Core/IGoldenUpgradeModule.h"
#include "game/Meta/Might/ArtifactsMightConfig.h"
#include "game/Meta/Might/ArtifactsMightProvider.h"
#include "game/Meta/Might/CollectablesMightConfig.h"
#include "game/Meta/Might/CollectablesMightProvider.h"
#include "game/Meta/Might/CombatMasteryMightProvider.h"
#include "game/Meta/Might/EquipmentMightConfig.h"
#include "game/Meta/Might/EquipmentMightProvider.h"
#include "game/Meta/Might/GoldenUpgradeMightConfig.h"
#include "game/Meta/Might/GoldenUpgradeMightProvider.h"
#include "game/Meta/Might/MightConfig.h"
#include "game/Meta/Might/MightEvents.h"
#include "game/Meta/Might/MightService.h"
#include "game/Meta/Might/PetMightConfig.h"
#include "game/Meta/Might/PetMightProvider.h"
#include "game/Meta/Might/TreeProgressionMightConfig.h"
#include "game/Meta/Might/TreeProgressionMightProvider.h"
#include "game/Meta/Parts/PartsModule.h"
#include "game/Meta/Parts/PartsUpgradeModule.h"
#include "game/Pets/PetController.h"
#include "game/Pets/PetSkinsModule.h"
#include "game/TreeProgression/Core/ITreeProgressionModule.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void MightProvidersInstaller::InstallMightProviders(const FeatureRows& rows) {
    // Every provider joins here, before the service: they subscribe to the feature changes first, so
    // their caches are dropped before the service announces the change. The artifacts, the trees, the
    // golden upgrade and combat mastery are read through their modules' interfaces, none while a module
    // is not installed (its share is then 0).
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
        builder
            .RegisterFactory(engine::Lifespan::Singleton,
                             [](engine::Container& c) {
                                 return std::make_unique<ArtifactsMightProvider>(
                                     c.Resolve<engine::ISubscriber<FeatureChangeEvent>>(),
                                     c.Resolve<IDefinitionsProvider>().Get<ArtifactsMightConfig>(
                                         ArtifactsMightProvider::ConfigId),
                                     c.TryResolve<IArtifactsModule>());
                             })
            .As<IMightProvider>()
            .As<engine::IDisposable>();
        builder
            .RegisterFactory(engine::Lifespan::Singleton,
                             [](engine::Container& c) {
                                 return std::make_unique<TreeProgressionMightProvider>(
                                     c.Resolve<engine::ISubscriber<FeatureChangeEvent>>(),
                                     c.Resolve<IDefinitionsProvider>().Get<TreeProgressionMightConfig>(
                                         TreeProgressionMightProvider::ConfigId),
                                     c.TryResolve<ITreeProgressionModule>());
                             })
            .As<IMightProvider>()
            .As<engine::IDisposable>();
        builder
            .RegisterFactory(engine::Lifespan::Singleton,
                             [](engine::Container& c) {
                                 return std::make_unique<GoldenUpgradeMightProvider>(
                                     c.Resolve<engine::ISubscriber<FeatureChangeEvent>>(),
                                     c.Resolve<IDefinitionsProvider>().Get<GoldenUpgradeMightConfig>(
                                         GoldenUpgradeMightProvider::ConfigId),
                                     c.TryResolve<IGoldenUpgradeModule>());
                             })
            .As<IMightProvider>()
            .As<engine::IDisposable>();
        builder
            .RegisterFactory(engine::Lifespan::Singleton,
                             [](engine::Container& c) {
                                 return std::make_unique<CombatMasteryMightProvider>(
                                     c.Resolve<engine::ISubscriber<FeatureChangeEvent>>(),
                                     c.TryResolve<ICombatMasteryModule>());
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
