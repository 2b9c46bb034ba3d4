/*
 * Fires once the container holds no enemy of the configured name; an empty name fires immediately.
 */
#include "game/Units/AI/States/EnemyKilledTriggerState.h"

#include "game/Levels/EnemiesContainer.h"

namespace game {

bool EnemyKilledTriggerState::TriggerCondition(FSMEntity*) {
    return Data.enemyTransformName.empty() || !_enemiesContainer.Exist(Data.enemyTransformName);
}

}  // namespace game
