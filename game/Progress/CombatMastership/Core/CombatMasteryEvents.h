#pragma once

namespace game {

// Messages of combat mastery, published on the message broker. Plain records: their fields come with the
// code that publishes them.
struct CombatMasteryUnlockEvent {};

}  // namespace game
