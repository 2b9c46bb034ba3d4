#pragma once

namespace game {

// Messages of the shared roulette, published on the message broker. Plain records: their fields come with
// the code that publishes them.
struct RouletteRollEvent {};
struct FixedRewardCollectedEvent {};

}  // namespace game
