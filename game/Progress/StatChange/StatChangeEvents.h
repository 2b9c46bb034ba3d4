#pragma once

namespace game {

// Messages of the meta features around every change of the player character's stats, published on the
// message broker. Plain records: their fields come with the code that publishes them.
struct BeforeStatChanged {};
struct AfterStatChanged {};

}  // namespace game
