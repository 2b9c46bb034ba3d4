#include "game/Battle/QuickAds/QuickAdsInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Battle/QuickAds/BattleRunQuickAdsService.h"
#include "game/Battle/QuickAds/QuickAdEvents.h"
#include "game/Battle/QuickAds/QuickAdPetSpawner.h"
#include "game/Battle/QuickAds/QuickAdsService.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Data/Idle/QuickAds/QuickAdPetVariant.h"
#include "game/Data/Idle/QuickAds/QuickAdResourceVariant.h"
#include "game/Data/Idle/QuickAds/QuickAdsConfig.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void QuickAdsInstaller::InstallQuickAds(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithDefaultStateProvider<QuickAdsState, QuickAdsService>(builder);
        // A broken offer fails the start, named, rather than the first wave that tries it.
        builder.RegisterBuildCallback([](engine::Container& c) {
            if (const auto* config = c.TryResolve<QuickAdsConfig>()) config->Validate();
        });
    });
    // The offers of one run live as long as the run, across its chapter scenes; the service is made
    // with the run, since nothing asks for it before the first wave it must hear of.
    rows.BattleRun([](engine::ContainerBuilder& builder) {
        builder.Register<BattleRunQuickAdsService>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
        builder.RegisterBuildCallback([](engine::Container& c) { c.Resolve<BattleRunQuickAdsService>(); });
    });
    // The granted pets join the chapter scene they are granted in; made with the scene, since nothing
    // else asks for it.
    rows.BattleScene([](engine::ContainerBuilder& builder) {
        builder.Register<QuickAdPetSpawner>(engine::Lifespan::Scoped).AsSelf();
        builder.RegisterBuildCallback([](engine::Container& c) { c.Resolve<QuickAdPetSpawner>(); });
    });
}

void QuickAdsInstaller::RegisterQuickAdsTypes(FeatureTypes& types) {
    types.Message<ShowQuickAdEvent>();
    types.Message<QuickAdClaimedEvent>();
    types.Message<QuickAdModalOpenedEvent>();
    types.Message<QuickAdModalClosedEvent>();
    types.Message<RequestSpawnTemporaryPetEvent>();
    types.Record<QuickAdsConfig>();
    types.Record<QuickAdResourceVariant>();
    types.Record<QuickAdPetVariant>();
}

}  // namespace game
