/*
 * Declares which services the levels feature adds and how long each one lives. InstallLevels sorts
 * the registrations into the root, common scene, battle scene and meta lists, and
 * RegisterLevelsTypes names the feature's messages, components and data records. The lifetimes
 * matter as much as the types: singletons are shared, scoped services belong to one scope, and a
 * transient one is made anew for each request.
 */
#include "game/Battle/LevelSpace/LevelsInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "engine/di_scene/ComponentRegistration.h"
#include "game/Battle/Enemies/WayPoints/WayPoint.h"
#include "game/Battle/LevelSpace/Endless/PlayerMoverFactory.h"
#include "game/Battle/LevelSpace/Level.h"
#include "game/Battle/LevelSpace/SpawnPointProvider.h"
#include "game/Battle/LevelSpace/Targeting/EnemyTargetFinder.h"
#include "game/Battle/LevelSpace/UnitSpawner.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/LocationObstacle.h"
#include "game/Battle/Units/SpawnPoint.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Data/AccountLevelProgression.h"
#include "game/Data/BattleGlobals.h"
#include "game/Data/Idle/Chapters/IdleChapterConfig.h"
#include "game/Data/Idle/FollowersMultiplierConfig.h"
#include "game/Data/LevelData/IdleLevelData.h"
#include "game/Data/LevelData/WorldBossLevelData.h"
#include "game/Data/ReviveConfig.h"
#include "game/Progress/Levels/Events/LevelEvents.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Progress/Levels/Pause/PauseManager.h"
#include "game/Progress/Levels/SceneLoader.h"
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
    // This row registers no service, only a callback that runs once the container is built. The
    // resolved objects are dropped, as the calls are made only for their check.
    rows.Root([](engine::ContainerBuilder& builder) {
        // The battle's single configuration assets are registered with the content; a missing one fails
        // the start, named.
        builder.RegisterBuildCallback([](engine::Container& c) {
            c.Resolve<BattleGlobals>();
            c.Resolve<ReviveConfig>();
            c.Resolve<FollowersMultiplierConfig>();
        });
    });
    // Each scene scope files its own units.
    rows.CommonScoped([](engine::ContainerBuilder& builder) {
        // Scoped, so units of one scene do not show up in the list of another.
        builder.Register<EnemiesContainer>(engine::Lifespan::Scoped).AsSelf();
    });
    // The battle scene's level, the dealer of its spawn points and the spawner of its waves.
    rows.BattleScene([](engine::ContainerBuilder& builder) {
        // The level is a component already present in the scene, so it is looked up there instead
        // of being constructed.
        engine::RegisterComponentInHierarchy<Level>(builder).AsSelf();
        // The provider, the spawner and the mover factory are scoped like the level, so everything
        // within one battle scene shares the same instances and a new scene starts with fresh
        // ones.
        builder.Register<SpawnPointProvider>(engine::Lifespan::Scoped).AsSelf();
        builder.Register<UnitSpawner>(engine::Lifespan::Scoped).AsSelf();
        // Registered under the interface alone, so users of the factory do not depend on the
        // endless level. The factory receives the scene's level through its Dependencies list.
        builder.Register<PlayerMoverFactory>(engine::Lifespan::Scoped).As<IPlayerMoverFactory>();
        // Each requester gets its own finder: its answer is cached per frame.
        builder.Register<EnemyTargetFinder>(engine::Lifespan::Transient).AsSelf();
    });
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        // Level::Inject reads the chapter index and the chapter configuration from this holder. As
        // a singleton it keeps one shared state, so a choice written to it is the one the level
        // reads.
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
    // Only the plain level is listed here among the level components; EndlessScrollingLevel is
    // registered by EndlessInstaller.
    types.Component<LocationObstacle>();
    types.Component<SpawnPoint>();
    types.Component<Level>();
    types.Component<WayPoint>();
    types.Record<ReviveConfig>();
    types.Record<FollowersMultiplierConfig>();
    types.Record<IdleMetaLevelData>();
    types.Record<WorldBossLevelData>();
    types.Record<AccountLevelProgression>();
    types.Record<LinkedToProgressChaptersConfig>();
}

}  // namespace game
