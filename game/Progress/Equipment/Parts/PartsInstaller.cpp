#include "game/Progress/Equipment/Parts/PartsInstaller.h"

#include <memory>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/Idle/Parts/BodyPartTiersGroup.h"
#include "game/Data/Idle/Parts/GlobalPartsConfig.h"
#include "game/Progress/Equipment/Parts/PartEvents.h"
#include "game/Progress/Equipment/Parts/PartsModule.h"
#include "game/Progress/Equipment/Parts/PartsUpgradeModule.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void PartsInstaller::InstallParts(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        builder
            .RegisterFactory(
                engine::Lifespan::Singleton,
                [](engine::Container& container) {
                    return std::make_unique<PartsModule>(&container.Resolve<IDefinitionsProvider>());
                })
            .AsSelf();
        builder
            .RegisterFactory(engine::Lifespan::Singleton,
                             [](engine::Container&) { return std::make_unique<PartsUpgradeModule>(); })
            .AsSelf();
    });
}

void PartsInstaller::RegisterPartsTypes(FeatureTypes& types) {
    types.Message<ItemUpgradedEvent>();
    types.Message<ItemUpgradedToLevelEvent>();
    types.Message<RarityChanged>();
    types.Message<TransferRarityEvent>();
    types.Record<GlobalPartsConfig>();
    types.Record<BodyPartTiersGroup>();
}

}  // namespace game
