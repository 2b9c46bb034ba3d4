#pragma once

namespace game {

// Messages of the delivery of pet skins, published on the message broker. Plain records: their fields come
// with the code that publishes them.
struct SkinDeliveryEvent {};

}  // namespace game
