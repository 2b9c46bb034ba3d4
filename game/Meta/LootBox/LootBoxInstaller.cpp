/*
 * Registers LootBoxUpgradedEvent as a message type, the only type this feature adds here.
 */
#include "game/Meta/LootBox/LootBoxInstaller.h"

#include "game/Meta/LootBox/LootBoxEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void LootBoxInstaller::RegisterLootBoxTypes(FeatureTypes& types) {
    types.Message<LootBoxUpgradedEvent>();
}

}  // namespace game
