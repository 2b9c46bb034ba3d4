#include "game/RateUs/RateUsInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/Definitions/DefinitionTypeOf.h"
#include "game/RateUs/AppRating.h"
#include "game/RateUs/StorePageConfig.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void RateUsInstaller::InstallRateUs(const FeatureRows& rows) {
    rows.CommonScoped([](engine::ContainerBuilder& builder) {
        builder.Register<AppRating>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
    });
}

void RateUsInstaller::RegisterRateUsTypes(FeatureTypes& types) {
    types.Record<StorePageConfig>();
}

}  // namespace game
