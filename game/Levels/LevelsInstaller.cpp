#include "game/Levels/LevelsInstaller.h"

#include "game/Levels/Events/LevelEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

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
}

}  // namespace game
