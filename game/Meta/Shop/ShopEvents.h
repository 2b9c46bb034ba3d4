#pragma once

namespace game {

// Messages of the shop's purchase processing, published on the message broker. Plain records: their fields
// come with the code that publishes them.
struct OpenShopItemByKeyEvent {};
struct ItemPurchasedEvent {};
struct BuyForRealEvent {};

}  // namespace game
