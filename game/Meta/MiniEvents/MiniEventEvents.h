#pragma once

namespace game {

// Messages of the mini events, published on the message broker. Plain records: their fields come with the
// code that publishes them.
struct MiniEventChangedEvent {};

}  // namespace game
