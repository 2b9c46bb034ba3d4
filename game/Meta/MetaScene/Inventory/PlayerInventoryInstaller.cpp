/*
 * Registers PlayerInventory as a component type with the FeatureTypes it is handed, and does
 * nothing more.
 */
#include "game/Meta/MetaScene/Inventory/PlayerInventoryInstaller.h"

#include "game/Meta/MetaScene/Inventory/PlayerInventory.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void PlayerInventoryInstaller::RegisterPlayerInventoryTypes(FeatureTypes& types) {
    types.Component<PlayerInventory>();
}

}  // namespace game
