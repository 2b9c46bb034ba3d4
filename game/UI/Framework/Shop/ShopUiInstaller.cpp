/*
 * Registers the shop UI's message type and component classes with the FeatureTypes it is given,
 * keeping no state of its own.
 */
#include "game/UI/Framework/Shop/ShopUiInstaller.h"

#include "game/UI/Framework/Shop/ByAdShopElement.h"
#include "game/UI/Framework/Shop/ByInGameShopElement.h"
#include "game/UI/Framework/Shop/ByRealShopElement.h"
#include "game/UI/Framework/Shop/FreeAdShopElement.h"
#include "game/UI/Framework/Shop/GachaShopWindow.h"
#include "game/UI/Framework/Shop/PullButton.h"
#include "game/UI/Framework/Shop/PurchaseWaitWindow.h"
#include "game/UI/Framework/Shop/ReplenishWindow.h"
#include "game/UI/Framework/Shop/ShopGachaBoxView.h"
#include "game/UI/Framework/Shop/ShopWindowEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void ShopUiInstaller::RegisterShopUiTypes(FeatureTypes& types) {
    types.Message<AdNotLoadedEvent>();
    // Each replenish kind is registered under its own class, the one
    // ReplenishWindow::TryOpenWindow shows it by; the shared base is not registered. A new kind
    // therefore needs a line here as well as a branch there.
    types.Component<ReplenishGemsWindow>();
    types.Component<ReplenishCPUWindow>();
    types.Component<ReplenishPrismaWindow>();
    types.Component<ReplenishCoinsWindow>();
    types.Component<ReplenishCatTokenWindow>();
    types.Component<ByAdShopElement>();
    types.Component<ByInGameShopElement>();
    types.Component<ByRealShopElement>();
    types.Component<FreeAdShopElement>();
    types.Component<GachaShopWindow>();
    types.Component<PurchaseWaitWindow>();
    types.Component<PullButton>();
    types.Component<ShopGachaBoxView>();
}

}  // namespace game
