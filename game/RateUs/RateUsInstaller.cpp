/*
 * Wires the rating feature in two steps: InstallRateUs puts the services and the persistent module
 * into containers, and RegisterRateUsTypes declares the config records and window components.
 */
#include "game/RateUs/RateUsInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/Definitions/DefinitionTypeOf.h"
#include "game/Core/Meta/Modules/MetaModuleRegistration.h"
#include "game/Meta/RateUs/RateUsModule.h"
#include "game/Meta/RateUs/RateUsState.h"
#include "game/RateUs/AppRating.h"
#include "game/RateUs/RateUsConfig.h"
#include "game/RateUs/RateUsController.h"
#include "game/RateUs/StorePageConfig.h"
#include "game/UI/RateUs/RateUsStar.h"
#include "game/UI/RateUs/RateUsWindow.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void RateUsInstaller::InstallRateUs(const FeatureRows& rows) {
    rows.CommonScoped([](engine::ContainerBuilder& builder) {
        // Scoped gives each scope its own controller, while AppRating below is a single shared
        // instance.
        builder.Register<RateUsController>(engine::Lifespan::Scoped).AsSelfAndInterfaces();
        builder.Register<AppRating>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
    });
    // The module holds the rated flag and last showing time that RateUsController reads, so the
    // controller can only be resolved where this registration is visible.
    rows.MetaModules([](engine::ContainerBuilder& builder) {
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
