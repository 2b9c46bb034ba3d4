#pragma once

namespace game {

class Enemy;

// Messages of the enemies, published on the message broker. Plain records: their fields come with the code
// that publishes them.
// An enemy of the Enemy faction died.
struct EnemyKilledEvent {
    Enemy* EnemyUnit = nullptr;
    bool KilledByRevive = false;
};
struct ForceCollectResourceEvent {};

}  // namespace game
