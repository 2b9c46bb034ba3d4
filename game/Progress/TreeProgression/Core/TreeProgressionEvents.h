#pragma once

namespace game {

// Messages of the talent trees, published on the message broker. Plain records: their fields come with the
// code that publishes them.
struct TreeAbilityUpgraded {};

}  // namespace game
