#pragma once

namespace game {

// Messages of the enemies, published on the message broker. Plain records: their fields come with the code
// that publishes them.
struct EnemyKilledEvent {};
struct ForceCollectResourceEvent {};

}  // namespace game
