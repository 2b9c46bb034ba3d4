#include "game/Meta/GameResources/GameResourcesInstaller.h"

#include "engine/serialization/Subtypes.h"
#include "game/Core/Definitions/DefinitionType.h"
#include "game/Data/Customization/CustomizationResourceData.h"
#include "game/Data/GameResources/DefaultInventoryData.h"
#include "game/Data/GameResources/FollowerRewardScaleConfig.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/GameResources/ScaledGameResource.h"
#include "game/Data/Idle/Chests/ChestInventoryData.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Data/Idle/Pets/PetConfig.h"
#include "game/Data/Idle/Pets/PetInventoryData.h"
#include "game/Data/Idle/Pets/PetSkinResource.h"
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
    types.Record<ExperienceResource>();
    types.Record<FollowersResources>();
    types.Record<PrismResource>();
    types.Record<CoffeeResource>();
    types.Record<ArtifactsRouletteResource>();
    types.Record<TicketResource>();
    types.Record<TicketSkipResource>();
    types.Record<TreeProgressionCoinsResource>();
    types.Record<CoinsScaledByRadarResource>();
    types.Record<FollowersScaledByLeaderboardResource>();
    types.Record<ChestResourceData>();
    types.Record<PetConfig>();
    types.Record<PetSkinResource>();
    types.Record<CustomizationResourceData>();
    types.Record<DefaultInventoryData>();
    types.Record<FollowerRewardScaleConfig>();
    // The item records the wallet's save holds under their type tags; the tags are the save format.
    engine::RegisterSubtype<IInventoryData, PartInventoryData>();
    engine::RegisterSubtype<IInventoryData, BodyPartInventoryData>();
    engine::RegisterSubtype<IInventoryData, ChestInventoryData>();
    engine::RegisterSubtype<IInventoryData, PetInventoryData>();
}

}  // namespace game
