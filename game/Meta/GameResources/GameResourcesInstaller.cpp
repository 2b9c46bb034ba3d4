/*
 * Registers the message types for balance changes, unseen and unique items, refunds and counter
 * displays with the FeatureTypes object passed in, so that one call covers the whole wallet.
 */
#include "game/Meta/GameResources/GameResourcesInstaller.h"

#include "game/Meta/GameResources/Events/GameResourceEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void GameResourcesInstaller::RegisterGameResourcesTypes(FeatureTypes& types) {
    types.Message<GameResourceCountChanged>();
    types.Message<UnStackableResourceCountChanged>();
    types.Message<UnSeenChangedEvent>();
    types.Message<UniqueItemReceivedEvent>();
    types.Message<RefundableGameResourceCountChanged>();
    types.Message<ShowGameResourceCountChanged>();
}

}  // namespace game
