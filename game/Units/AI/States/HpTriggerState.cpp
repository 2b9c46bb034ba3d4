/*
 * Fires when health falls to a fraction of its maximum: with percent 0.3, 30 of 100 fires.
 */
#include "game/Units/AI/States/HpTriggerState.h"

#include "game/Units/Enemies/Enemy.h"
#include "game/Units/Health.h"

namespace game {

bool HpTriggerState::TriggerCondition(FSMEntity*) {
    game::Health* health = _e.Health();
    if (!health) return false;
    const float maxValue = health->MaxValue();
    // The maximum is checked first so that the division never sees zero.
    return maxValue > 0 && health->Value() / maxValue <= _data.percent;
}

}  // namespace game
