#pragma once

namespace game {

// Messages of units: damage taken by an enemy or the player character, published on the message broker.
// Plain records: their fields come with the code that publishes them.
struct DamageReceiveEvent {};

}  // namespace game
