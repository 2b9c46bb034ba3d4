#include "game/Services/Bundles/BundlesInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Services/Bundles/Configuration/BundlesConfig.h"
#include "game/Services/Bundles/DownloadableContentHelper.h"
#include "game/Services/Bundles/ScenesPerTierConfig.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void BundlesInstaller::InstallBundles(const FeatureRows& rows) {
    rows.MetaScene([](engine::ContainerBuilder& builder) {
        builder.Register<DownloadableContentHelper>(engine::Lifespan::Scoped).AsSelf();
    });
}

void BundlesInstaller::RegisterBundlesTypes(FeatureTypes& types) {
    types.Record<BundlesConfig>();
    types.Record<ScenesPerTierConfig>();
}

}  // namespace game
