#pragma once

namespace game {

// Messages of the rewards applier, published on the message broker. Plain records: their fields come with
// the code that publishes them.
struct RewardsClaimedEvent {};

}  // namespace game
