#include "game/Meta/Might/MightProvidersInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/Definitions/DefinitionTypeOf.h"
#include "game/Meta/Might/ArtifactsMightConfig.h"
#include "game/Meta/Might/CollectablesMightConfig.h"
#include "game/Meta/Might/EquipmentMightConfig.h"
#include "game/Meta/Might/GoldenUpgradeMightConfig.h"
#include "game/Meta/Might/MightConfig.h"
#include "game/Meta/Might/MightEvents.h"
#include "game/Meta/Might/MightService.h"
#include "game/Meta/Might/PetMightConfig.h"
#include "game/Meta/Might/TreeProgressionMightConfig.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void MightProvidersInstaller::InstallMightProviders(const FeatureRows& rows) {
    // The providers of each feature join here, before the service, as their features' modules land:
    // they subscribe to the feature changes first, so their caches are dropped before the service
    // announces the change.
    rows.Root([](engine::ContainerBuilder& builder) {
        builder.Register<MightService>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
    });
}

void MightProvidersInstaller::RegisterMightProvidersTypes(FeatureTypes& types) {
    types.Message<MightChangedEvent>();
    types.Record<MightConfig>();
    types.Record<EquipmentMightConfig>();
    types.Record<PetMightConfig>();
    types.Record<CollectablesMightConfig>();
    types.Record<ArtifactsMightConfig>();
    types.Record<TreeProgressionMightConfig>();
    types.Record<GoldenUpgradeMightConfig>();
}

}  // namespace game
