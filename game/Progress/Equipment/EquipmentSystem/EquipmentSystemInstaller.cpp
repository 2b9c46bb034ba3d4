/*
 * Registers the equipment module and its state provider among the meta modules, and names the
 * message, record and component types of the feature. One singleton serves both its own type and
 * its interfaces, so callers that ask for IEquipmentService or IRealEquipment share the active set
 * with those that use EquipmentModule directly.
 */
#include "game/Progress/Equipment/EquipmentSystem/EquipmentSystemInstaller.h"

#include <memory>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Data/Idle/Parts/DefaultEquipmentData.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentEvents.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModuleStateBuilder.h"
#include "game/Progress/Equipment/EquipmentSystem/ScalerByTier.h"
#include "game/Progress/Equipment/Parts/PartsModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void EquipmentSystemInstaller::InstallEquipmentSystem(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        builder
            .RegisterFactory(
                engine::Lifespan::Singleton,
                [](engine::Container& container) {
                    // The arguments pick the constructor with services and follow its parameter
                    // order; the default constructor would give a module whose record nothing
                    // saves. The state goes in as a LazyState, so making the module does not
                    // itself need the saved record. The container is passed along as the module's
                    // resolver.
                    return std::make_unique<EquipmentModule>(
                        container.Resolve<LazyState<EquipmentModuleState>>(),
                        container.Resolve<GameResourcesModule>(), container.Resolve<IDefinitionsProvider>(),
                        container.Resolve<engine::IPublisher<EquipmentChanged>>(),
                        container.Resolve<engine::IPublisher<FeatureChangeEvent>>(),
                        container.Resolve<IAnalyticsProvider>(), container, container.Resolve<PartsModule>());
                })
            .AsSelf()
            .As<IModule>()
            .As<IEquipmentService>()
            .As<IRealEquipment>()
            .As<IAfterAuthStartable>();
        // A new player starts with the default set of the configuration, when it has one.
        MetaModuleRegistration::RegisterStateProvider<EquipmentModuleState, EquipmentModuleStateBuilder>(
            builder);
    });
}

// DefaultEquipmentData is the record type that EquipmentModuleStateBuilder asks the definitions
// for when it makes a new player's set.
void EquipmentSystemInstaller::RegisterEquipmentSystemTypes(FeatureTypes& types) {
    types.Message<EquipmentChanged>();
    types.Message<NotEnoughEnergyForEquipEvent>();
    types.Record<DefaultEquipmentData>();
    types.Component<ScalerByTier>();
}

}  // namespace game
