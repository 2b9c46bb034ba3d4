/*
 * Adds the limited events to the game through two static hooks that share no state. One puts the
 * module, its state and the collectables source into the container and queues a check of the
 * configuration; the other declares the record and message types. The check runs as a build
 * callback, because the definitions can only be resolved once the container exists.
 */
#include "game/Meta/LimitedEvents/LimitedEventsInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Meta/LimitedEvents/Data/LimitedByAdShopData.h"
#include "game/Meta/LimitedEvents/Data/LimitedByRealShopData.h"
#include "game/Meta/LimitedEvents/Data/LimitedEventData.h"
#include "game/Meta/LimitedEvents/Data/LimitedEventsConfig.h"
#include "game/Meta/LimitedEvents/LimitedEventCollectablesSource.h"
#include "game/Meta/LimitedEvents/LimitedEventEvents.h"
#include "game/Meta/LimitedEvents/LimitedEventModule.h"
#include "game/Meta/LimitedEvents/LimitedEventState.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void LimitedEventsInstaller::InstallLimitedEvents(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithDefaultStateProvider<LimitedEventState, LimitedEventModule>(
            builder);
        // Exposed through its interfaces, so code that asks for one of them gets this single
        // instance without naming the class.
        builder.Register<LimitedEventCollectablesSource>(engine::Lifespan::Singleton).AsInterfaces();
        // A schedule entry or an event that cannot run fails the start, named, not the hub later.
        builder.RegisterBuildCallback([](engine::Container& c) {
            // A container without a definitions provider still builds; the check is then skipped.
            if (auto* definitions = c.TryResolve<IDefinitionsProvider>()) {
                LimitedEventsConfig* config = nullptr;
                // The last config found is the one checked: of two records the second is
                // validated, and with none the pointer stays null and nothing is.
                for (LimitedEventsConfig* found : definitions->GetAllOf<LimitedEventsConfig>())
                    config = found;
                if (config) config->Validate();
            }
        });
    });
}

void LimitedEventsInstaller::RegisterLimitedEventsTypes(FeatureTypes& types) {
    types.Record<LimitedEventsConfig>();
    types.Record<LimitedEventData>();
    types.Record<LimitedByAdShopData>();
    types.Record<LimitedByRealShopData>();
    types.Message<RaffleOpenEvent>();
    types.Message<LimitedEventStatusChanged>();
}

}  // namespace game
