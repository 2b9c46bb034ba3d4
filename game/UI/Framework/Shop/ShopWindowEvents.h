#pragma once

namespace game {

// Messages of the shop screens, published on the message broker. Plain records: their fields come with the
// code that publishes them.
struct AdNotLoadedEvent {};

}  // namespace game
