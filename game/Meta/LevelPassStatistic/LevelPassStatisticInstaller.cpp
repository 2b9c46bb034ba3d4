/*
 * Registers the two level-progress records as message types, which is all this feature adds to the
 * type registry.
 */
#include "game/Meta/LevelPassStatistic/LevelPassStatisticInstaller.h"

#include "game/Meta/LevelPassStatistic/LevelPassEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void LevelPassStatisticInstaller::RegisterLevelPassStatisticTypes(FeatureTypes& types) {
    types.Message<LevelPassedEvent>();
    types.Message<NewWaveReachedEvent>();
}

}  // namespace game
