/*
 * Brings the rating prompt and the in-app review into the containers and registers their settings
 * records and components.
 */
#include "game/Meta/RateUs/RateUsInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Meta/RateUs/AppRating.h"
#include "game/Meta/RateUs/RateUsConfig.h"
#include "game/Meta/RateUs/RateUsController.h"
#include "game/Meta/RateUs/StorePageConfig.h"
#include "game/Meta/RateUs/UI/RateUsStar.h"
#include "game/Meta/RateUs/UI/RateUsWindow.h"
#include "game/Progress/RateUs/RateUsModule.h"
#include "game/Progress/RateUs/RateUsState.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void RateUsInstaller::InstallRateUs(const FeatureRows& rows) {
    rows.CommonScoped([](engine::ContainerBuilder& builder) {
        // Registered as itself too, so callers can reach ShowRateUs and TryShowWindow, which its
        // interface list does not offer.
        builder.Register<RateUsController>(engine::Lifespan::Scoped).AsSelfAndInterfaces();
        // A single instance, because the review handle obtained at start is kept in the object and
        // later launches must find it there.
        builder.Register<AppRating>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
    });
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        // Pairs the module with RateUsState as its stored state.
        MetaModuleRegistration::RegisterWithDefaultStateProvider<RateUsState, RateUsModule>(builder);
    });
}

void RateUsInstaller::RegisterRateUsTypes(FeatureTypes& types) {
    types.Record<StorePageConfig>();
    types.Record<RateUsConfig>();
    types.Component<RateUsWindow>();
    types.Component<RateUsStar>();
}

}  // namespace game
