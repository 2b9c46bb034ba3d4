/*
 * Supplies the default way onward for through transitions: the head of the sorted successor list,
 * whatever node came before.
 */
#include "game/Core/FSM/Runtime/Abstractions/TriggerBaseState.h"

#include "engine/core/Exceptions.h"

namespace game {

FSMEntity* FSMStateThroughTransition::FirstNext() const {
    if (next.empty()) throw engine::InvalidOperationException("Sequence contains no elements");
    return next.front();
}

FSMEntity* TriggerBaseState::GetNext(FSMEntity* previousState) {
    (void)previousState;
    return FirstNext();
}

}  // namespace game
