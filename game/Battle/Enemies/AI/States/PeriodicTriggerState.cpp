/*
 * The first call only starts the clock and answers with firstEnterThenPeriod; later calls measure
 * from _previousTime.
 */
#include "game/Battle/Enemies/AI/States/PeriodicTriggerState.h"

#include "engine/core/Time.h"

namespace game {

bool PeriodicTriggerState::TriggerCondition(FSMEntity*) {
    const double now = engine::Time::TimeSinceStart();
    if (!_firstPassed) {
        _firstPassed = true;
        _previousTime = now;
        return Data.firstEnterThenPeriod;
    }
    if (!_previousTime || now - *_previousTime < _periodInSeconds) return false;
    if (Data.globalTimer) {
        _previousTime = now;
    } else {
        // With no start time left, the check above fails from now on.
        _previousTime.reset();
    }
    return true;
}

}  // namespace game
