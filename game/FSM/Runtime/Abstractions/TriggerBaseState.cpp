/*
 * Leads a trigger state to the first of its next nodes, whatever the previous state, and throws
 * when there are none.
 */
#include "game/FSM/Runtime/Abstractions/TriggerBaseState.h"

#include "engine/core/Exceptions.h"

namespace game {

FSMEntity* TriggerBaseState::GetNext(FSMEntity* previousState) {
    (void)previousState;
    if (next.empty()) throw engine::InvalidOperationException("Sequence contains no elements");
    return next.front();
}

}  // namespace game
