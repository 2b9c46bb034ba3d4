/*
 * Lists the shop's message types with the game's feature types; nothing is published or subscribed
 * to here.
 */
#include "game/Meta/Shop/ShopInstaller.h"

#include "game/Meta/Shop/ShopEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void ShopInstaller::RegisterShopTypes(FeatureTypes& types) {
    types.Message<BuyForRealEvent>();
    types.Message<OpenShopItemByKeyEvent>();
    types.Message<ItemPurchasedEvent>();
}

}  // namespace game
