#pragma once

namespace game {

// Messages of the power rating, published on the message broker. Plain records: their fields come with the
// code that publishes them.
struct MightChangedEvent {};

}  // namespace game
