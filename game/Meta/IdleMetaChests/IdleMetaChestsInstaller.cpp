#include "game/Meta/IdleMetaChests/IdleMetaChestsInstaller.h"

#include "game/Meta/IdleMetaChests/ChestEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void IdleMetaChestsInstaller::RegisterIdleMetaChestsTypes(FeatureTypes& types) {
    types.Message<ChestOpenedEvent>();
    types.Message<MetaChestClaimedEvent>();
    types.Message<ChestQueueChanged>();
    types.Message<ChestSpeedUpAvailableEvent>();
    types.Message<ReplacedChestEvent>();
}

}  // namespace game
