#include "game/Meta/Might/MightProvidersInstaller.h"

#include <memory>
#include <type_traits>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/ISubscriber.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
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
#include "game/Meta/Might/MightView.h"
#include "game/Meta/Might/PetMightConfig.h"
#include "game/Meta/Might/PetMightProvider.h"
#include "game/Meta/Might/TreeProgressionMightConfig.h"
#include "game/Meta/Might/TreeProgressionMightProvider.h"
#include "game/Progress/Artifacts/Core/IArtifactsModule.h"
#include "game/Progress/CombatMastership/Core/CombatMasteryModule.h"
#include "game/Progress/Equipment/Collectables/CollectablesModule.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/Equipment/Parts/PartsModule.h"
#include "game/Progress/Equipment/Parts/PartsUpgradeModule.h"
#include "game/Progress/GoldenUpgrade/Core/IGoldenUpgradeModule.h"
#include "game/Progress/Pets/PetController.h"
#include "game/Progress/Pets/PetSkinsModule.h"
#include "game/Progress/TreeProgression/Core/ITreeProgressionModule.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

namespace {

// A module a provider reads: a reference to one that is always installed, or a pointer to one that may
// not be (null then).
template <class TModule>
decltype(auto) MightModuleFor(engine::Container& c) {
    if constexpr (std::is_pointer_v<TModule>) {
        return c.TryResolve<std::remove_const_t<std::remove_pointer_t<TModule>>>();
    } else {
        return c.Resolve<std::remove_reference_t<TModule>>();
    }
}

// A provider built from the feature-change subscriber, its coefficients' record (`TProvider::ConfigId`)
// when it reads one, and its modules, in its constructor's order.
template <class TProvider, class TConfig, class... TModules>
void AddMightProvider(engine::ContainerBuilder& builder) {
    builder
        .RegisterFactory(engine::Lifespan::Singleton,
                         [](engine::Container& c) {
                             auto& changes = c.Resolve<engine::ISubscriber<FeatureChangeEvent>>();
                             if constexpr (std::is_void_v<TConfig>) {
                                 return std::make_unique<TProvider>(changes, MightModuleFor<TModules>(c)...);
                             } else {
                                 return std::make_unique<TProvider>(
                                     changes,
                                     c.Resolve<IDefinitionsProvider>().Get<TConfig>(TProvider::ConfigId),
                                     MightModuleFor<TModules>(c)...);
                             }
                         })
        .template As<IMightProvider>()
        .template As<engine::IDisposable>();
}

}  // namespace

void MightProvidersInstaller::InstallMightProviders(const FeatureRows& rows) {
    // Every provider joins here, before the service: they subscribe to the feature changes first, so
    // their caches are dropped before the service announces the change. The artifacts, the trees, the
    // golden upgrade and combat mastery are read through their modules' interfaces, none while a module
    // is not installed (its share is then 0).
    rows.Root([](engine::ContainerBuilder& builder) {
        AddMightProvider<EquipmentMightProvider, EquipmentMightConfig, EquipmentModule&, PartsModule&,
                         PartsUpgradeModule&>(builder);
        AddMightProvider<PetMightProvider, PetMightConfig, PetController&, PetSkinsModule&>(builder);
        AddMightProvider<CollectablesMightProvider, CollectablesMightConfig, CollectablesModule&>(builder);
        AddMightProvider<ArtifactsMightProvider, ArtifactsMightConfig, const IArtifactsModule*>(builder);
        AddMightProvider<TreeProgressionMightProvider, TreeProgressionMightConfig,
                         const ITreeProgressionModule*>(builder);
        AddMightProvider<GoldenUpgradeMightProvider, GoldenUpgradeMightConfig, const IGoldenUpgradeModule*>(
            builder);
        AddMightProvider<CombatMasteryMightProvider, CombatMasteryMightConfig, const CombatMasteryModule*>(
            builder);
        builder.Register<MightService>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
    });
}

void MightProvidersInstaller::RegisterMightProvidersTypes(FeatureTypes& types) {
    types.Message<MightChangedEvent>();
    types.Component<MightView>();
    types.Record<MightConfig>();
    types.Record<EquipmentMightConfig>();
    types.Record<PetMightConfig>();
    types.Record<CollectablesMightConfig>();
    types.Record<ArtifactsMightConfig>();
    types.Record<TreeProgressionMightConfig>();
    types.Record<GoldenUpgradeMightConfig>();
    types.Record<CombatMasteryMightConfig>();
}

}  // namespace game
