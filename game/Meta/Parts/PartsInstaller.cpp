/*
 * Registers the message types of part upgrades and rarity crafting, and the parts' settings
 * record.
 */
#include "game/Meta/Parts/PartsInstaller.h"

#include "game/Core/Definitions/DefinitionTypeOf.h"
#include "game/Data/Idle/Parts/GlobalPartsConfig.h"
#include "game/Meta/Parts/PartEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void PartsInstaller::RegisterPartsTypes(FeatureTypes& types) {
    types.Message<ItemUpgradedEvent>();
    types.Message<ItemUpgradedToLevelEvent>();
    types.Message<RarityChanged>();
    types.Message<TransferRarityEvent>();
    // A settings record, so it goes through Record rather than Message.
    types.Record<GlobalPartsConfig>();
}

}  // namespace game
