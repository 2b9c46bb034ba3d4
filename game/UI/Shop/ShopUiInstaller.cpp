/*
 * Adds the shop UI's types to the FeatureTypes the caller passes in: one message type,
 * AdNotLoadedEvent, and five replenish windows as components, with no state kept here.
 */
#include "game/UI/Shop/ShopUiInstaller.h"

#include "game/UI/Shop/ReplenishWindow.h"
#include "game/UI/Shop/ShopWindowEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void ShopUiInstaller::RegisterShopUiTypes(FeatureTypes& types) {
    types.Message<AdNotLoadedEvent>();
    types.Component<ReplenishGemsWindow>();
    types.Component<ReplenishCPUWindow>();
    types.Component<ReplenishPrismaWindow>();
    types.Component<ReplenishCoinsWindow>();
    types.Component<ReplenishCatTokenWindow>();
}

}  // namespace game
