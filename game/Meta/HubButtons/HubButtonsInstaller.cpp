/*
 * Registers the component classes behind the badges of the inventory, home and shop tabs with the
 * FeatureTypes object that the caller passes in.
 */
#include "game/Meta/HubButtons/HubButtonsInstaller.h"

#include "game/Meta/HubButtons/InventoryButton.h"
#include "game/Meta/HubButtons/MainButton.h"
#include "game/Meta/HubButtons/ShopButton.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void HubButtonsInstaller::RegisterHubButtonsTypes(FeatureTypes& types) {
    types.Component<InventoryButton>();
    types.Component<MainButton>();
    types.Component<ShopButton>();
}

}  // namespace game
