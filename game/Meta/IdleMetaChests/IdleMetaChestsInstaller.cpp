/*
 * Registers the message types of the timed chests and their queue and, as a record rather than a
 * message, the chest definition ChestResourceData, all with the FeatureTypes object passed in.
 */
#include "game/Meta/IdleMetaChests/IdleMetaChestsInstaller.h"

#include "game/Core/Definitions/DefinitionTypeOf.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/Meta/IdleMetaChests/ChestEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void IdleMetaChestsInstaller::RegisterIdleMetaChestsTypes(FeatureTypes& types) {
    types.Message<ChestOpenedEvent>();
    types.Message<MetaChestClaimedEvent>();
    types.Message<ChestQueueChanged>();
    types.Message<ChestSpeedUpAvailableEvent>();
    types.Message<ReplacedChestEvent>();
    types.Record<ChestResourceData>();
}

}  // namespace game
