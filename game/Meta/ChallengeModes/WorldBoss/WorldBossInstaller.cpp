/*
 * Registers the message types of the world-boss battle with the FeatureTypes it is given; a
 * message added to WorldBossEvents.h needs its own row here.
 */
#include "game/Meta/ChallengeModes/WorldBoss/WorldBossInstaller.h"

#include "game/Meta/ChallengeModes/WorldBoss/Events/WorldBossEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void WorldBossInstaller::RegisterWorldBossTypes(FeatureTypes& types) {
    types.Message<WorldBossBonusDamageApplied>();
    types.Message<WorldBossEffectCardChoiceEvent>();
    types.Message<WorldBossDamageProcessed>();
}

}  // namespace game
