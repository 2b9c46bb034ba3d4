/*
 * Registers the artifact module with its state, the helper that rolls and restores artifacts, a
 * helper for the meta scene, and the feature's message and record types. The build callback is
 * what turns unusable stat pools into a failed start.
 */
#include "game/Progress/Artifacts/ArtifactsInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Progress/Artifacts/Core/ArtifactsCreateHelper.h"
#include "game/Progress/Artifacts/Core/ArtifactsEvents.h"
#include "game/Progress/Artifacts/Core/ArtifactsModule.h"
#include "game/Progress/Artifacts/Core/ArtifactsModuleState.h"
#include "game/Progress/Artifacts/Core/ArtifactsPoiHelper.h"
#include "game/Progress/Artifacts/Data/ArtifactsMainConfig.h"
#include "game/Progress/Artifacts/Data/ArtifactsQualityConfig.h"
#include "game/Progress/Artifacts/Data/ArtifactsVisualConfig.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void ArtifactsInstaller::InstallArtifacts(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        // A singleton, so the pool check in its constructor runs once. The callback below resolves
        // it for the sake of that check and does not use the result.
        builder.Register<ArtifactsCreateHelper>(engine::Lifespan::Singleton).AsSelf();
        MetaModuleRegistration::RegisterWithDefaultStateProvider<ArtifactsModuleState, ArtifactsModule>(
            builder);
        // Pools that cannot give every rarity its extra stats fail the start, naming the rarity.
        builder.RegisterBuildCallback(
            [](engine::Container& container) { container.Resolve<ArtifactsCreateHelper>(); });
    });
    rows.MetaScene([](engine::ContainerBuilder& builder) {
        // Scoped, so each scope that resolves it gets its own instance, unlike the singleton
        // above.
        builder.Register<ArtifactsPoiHelper>(engine::Lifespan::Scoped).AsSelf();
    });
}

void ArtifactsInstaller::RegisterArtifactsTypes(FeatureTypes& types) {
    types.Message<ArtifactsQualityUpgradedEvent>();
    types.Record<ArtifactsMainConfig>();
    types.Record<ArtifactsQualityConfig>();
    types.Record<ArtifactsVisualConfig>();
}

}  // namespace game
