/*
 * Registers PlayerInventory as a component type with the registry the caller passes in.
 */
#include "game/Units/Players/Inventory/PlayerInventoryInstaller.h"

#include "game/Units/Players/Inventory/PlayerInventory.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void PlayerInventoryInstaller::RegisterPlayerInventoryTypes(FeatureTypes& types) {
    types.Component<PlayerInventory>();
}

}  // namespace game
