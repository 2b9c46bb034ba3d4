/*
 * Looks the unit up by name afresh at each check, keeping no state of its own.
 */
#include "game/Battle/Enemies/AI/States/EnemyKilledTriggerState.h"

#include "game/Battle/Units/EnemiesContainer.h"

namespace game {

bool EnemyKilledTriggerState::TriggerCondition(FSMEntity*) {
    return Data.enemyTransformName.empty() || !_enemiesContainer.Exist(Data.enemyTransformName);
}

}  // namespace game
