#pragma once

namespace game {

class IEnemy;

// Messages of the enemies, published on the message broker. Plain records: their fields come with the code
// that publishes them.
// An enemy of the Enemy faction died.
struct EnemyKilledEvent {
    IEnemy* EnemyUnit = nullptr;
    bool KilledByRevive = false;
};
// Collect the resource objects lying on the field; with ForceAllObjectsToMove they also fly to the player.
struct ForceCollectResourceEvent {
    bool ForceAllObjectsToMove = false;
};

}  // namespace game
