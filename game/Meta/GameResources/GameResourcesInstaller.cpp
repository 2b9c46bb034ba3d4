#include "game/Meta/GameResources/GameResourcesInstaller.h"

#include "game/Core/Definitions/DefinitionType.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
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
    types.Record<GameResource>();
    types.Record<CoinsResource>();
    types.Record<CrystalsResource>();
    types.Record<PrismResource>();
    types.Record<CoffeeResource>();
    types.Record<ExperienceResource>();
    types.Record<FollowersResources>();
    types.Record<TicketResource>();
    types.Record<TicketSkipResource>();
}

}  // namespace game
