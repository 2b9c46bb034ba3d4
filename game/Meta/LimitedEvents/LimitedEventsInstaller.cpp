#include "game/Meta/LimitedEvents/LimitedEventsInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Meta/LimitedEvents/Data/LimitedByAdShopData.h"
#include "game/Meta/LimitedEvents/Data/LimitedByRealShopData.h"
#include "game/Meta/LimitedEvents/Data/LimitedEventsConfig.h"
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
    });
}

void LimitedEventsInstaller::RegisterLimitedEventsTypes(FeatureTypes& types) {
    types.Record<LimitedEventsConfig>();
    types.Record<LimitedByAdShopData>();
    types.Record<LimitedByRealShopData>();
    types.Message<RaffleOpenEvent>();
    types.Message<LimitedEventStatusChanged>();
}

}  // namespace game
