/*
 * Compares the current share of health with the threshold: 25 of 100 passes at 0.25. No health
 * object, or a maximum of zero, does not pass.
 */
#include "game/Battle/Enemies/AI/States/HpTriggerState.h"

#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/Units/Health.h"

namespace game {

bool HpTriggerState::TriggerCondition(FSMEntity*) {
    game::Health* health = _e.Health();
    if (!health) return false;
    const float maxValue = health->MaxValue();
    return maxValue > 0 && health->Value() / maxValue <= _data.percent;
}

}  // namespace game
