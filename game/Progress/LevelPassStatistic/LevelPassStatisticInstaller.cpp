/*
 * Registers the level statistics with their saved state, and the chapter service that reads them,
 * in the meta container. The second function declares the message and record types that go with
 * them. Among these are the two events the statistics module publishes and the two configurations
 * that ChapterPassModule takes in its constructor.
 */
#include "game/Progress/LevelPassStatistic/LevelPassStatisticInstaller.h"

#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Data/Idle/Chapters/IdleChapterConfig.h"
#include "game/Data/Idle/Parts/TiersVisualConfig.h"
#include "game/Data/LevelData/IdleLevelData.h"
#include "game/Progress/LevelPassStatistic/ChapterPassModule.h"
#include "game/Progress/LevelPassStatistic/LevelPassEvents.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticState.h"
#include "game/Progress/Levels/Loading/LoadingConfig.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void LevelPassStatisticInstaller::InstallLevelPassStatistic(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithDefaultStateProvider<LevelPassStatisticState,
                                                                 LevelPassStatisticModule>(builder);
    });
    // The chapter service has no saved state, so it is registered directly, without a state
    // provider. It is resolved by its own class, and one instance serves the whole container.
    rows.MetaModules<ChapterPassModule>([](engine::ContainerBuilder& builder) {
        builder.Register<ChapterPassModule>(engine::Lifespan::Singleton).AsSelf();
    });
}

void LevelPassStatisticInstaller::RegisterLevelPassStatisticTypes(FeatureTypes& types) {
    types.Message<LevelPassedEvent>();
    types.Message<NewWaveReachedEvent>();
    types.Record<IdleLevelData>();
    types.Record<MainChaptersConfig>();
    types.Record<ChallengeChaptersConfig>();
    types.Record<LoadingConfig>();
    types.Record<TiersVisualConfig>();
}

}  // namespace game
