#pragma once

namespace game {

// Messages of the pause screen, published on the message broker. Plain records: their fields come with the
// code that publishes them.
struct GiveUpEvent {};

}  // namespace game
