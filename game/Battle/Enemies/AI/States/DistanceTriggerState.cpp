/*
 * Combines two range searches: with distances 3 and 8, a lone target at 5 passes, one at 2 does
 * not.
 */
#include "game/Battle/Enemies/AI/States/DistanceTriggerState.h"

#include "game/Battle/Enemies/Enemy.h"

namespace game {

bool DistanceTriggerState::TriggerCondition(FSMEntity*) {
    return _enemy.FindTargetInRange(_minDistance) == nullptr &&
           _enemy.FindTargetInRange(_maxDistance) != nullptr;
}

}  // namespace game
