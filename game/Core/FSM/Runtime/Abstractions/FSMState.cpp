/*
 * Announces an entered state to its non-null successors, passing itself as their previous node.
 */
#include "game/Core/FSM/Runtime/Abstractions/FSMState.h"

namespace game {

void FSMState::OnEnter(FSMEntity* previousState) {
    (void)previousState;
    for (FSMEntity* entity : next) {
        if (entity) entity->OnPreviousStateEnter(this);
    }
}

}  // namespace game
