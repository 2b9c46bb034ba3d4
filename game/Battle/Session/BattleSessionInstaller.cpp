/*
 * Registers the battle run's messages with the given feature types, one line for each event struct
 * of BattleRunEvents.h.
 */
#include "game/Battle/Session/BattleSessionInstaller.h"

#include "game/Battle/Session/BattleRunEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void BattleSessionInstaller::RegisterBattleSessionTypes(FeatureTypes& types) {
    types.Message<ResourceReceivedInBattleEvent>();
    types.Message<RunStartedEvent>();
    types.Message<UpgradeAppliedEvent>();
    types.Message<RunEndedEvent>();
}

}  // namespace game
