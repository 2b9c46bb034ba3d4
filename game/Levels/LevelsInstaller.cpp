/*
 * Wires the level services into the container scopes they belong to and files the level types with
 * the type registry. Scene loading and pausing are root singletons, the enemies container is made
 * per scene scope, and the holder that carries the chosen run sits with the meta modules. A build
 * callback also looks up two configuration assets as soon as the container is ready.
 */
#include "game/Levels/LevelsInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/Definitions/DefinitionTypeOf.h"
#include "game/Data/BattleGlobals.h"
#include "game/Data/LevelData/IdleLevelData.h"
#include "game/Data/ReviveConfig.h"
#include "game/Levels/EnemiesContainer.h"
#include "game/Levels/Events/LevelEvents.h"
#include "game/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Levels/LocationObstacle.h"
#include "game/Levels/Pause/PauseManager.h"
#include "game/Levels/SceneLoader.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void LevelsInstaller::InstallLevels(const FeatureRows& rows) {
    rows.Root<SceneLoader>([](engine::ContainerBuilder& builder) {
        builder.Register<SceneLoader>(engine::Lifespan::Singleton).AsSelf();
    });
    rows.Root<PauseManager>([](engine::ContainerBuilder& builder) {
        builder.Register<PauseManager>(engine::Lifespan::Singleton).AsSelf();
    });
    rows.Root([](engine::ContainerBuilder& builder) {
        // The battle's single configuration assets are registered with the content; a missing one fails
        // the start, named.
        builder.RegisterBuildCallback([](engine::Container& c) {
            // The results are discarded: only the lookup matters, so that a gap in the content
            // shows at the start and not in the middle of a battle.
            c.Resolve<BattleGlobals>();
            c.Resolve<ReviveConfig>();
        });
    });
    // Each scene scope files its own units.
    rows.CommonScoped([](engine::ContainerBuilder& builder) {
        builder.Register<EnemiesContainer>(engine::Lifespan::Scoped).AsSelf();
    });
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        // A singleton because the values written before a battle must be read back from the same
        // instance; a scoped holder would start from its defaults in each scope.
        builder.Register<IdleLevelDataHolder>(engine::Lifespan::Singleton).AsSelf();
    });
}

void LevelsInstaller::RegisterLevelsTypes(FeatureTypes& types) {
    types.Message<WaveFinishedEvent>();
    types.Message<KillAllEnemyEvent>();
    types.Message<GameOnPauseEvent>();
    types.Message<PlayerDeathEvent>();
    types.Message<BossSpawnedEvent>();
    types.Message<NewWaveEvent>();
    types.Message<ChaptersEndReached>();
    types.Message<PlayerReviveEvent>();
    types.Message<StartReviveEvent>();
    types.Message<BossWaveEndEvent>();
    types.Component<LocationObstacle>();
    types.Record<ReviveConfig>();
    types.Record<IdleMetaLevelData>();
}

}  // namespace game
