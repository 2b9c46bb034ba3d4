#pragma once

#include "game/Core/FSM/Runtime/Abstractions/FSMEntity.h"

namespace game {

// A node passed within one update and never rested in: triggers and one-shot actions.
class FSMStateThroughTransition : public FSMEntity {
public:
    FSMStateThroughTransition() : FSMEntity(Kind::ThroughTransition) {}

    virtual void OnExit() {}
    // Called when the node was offered and refused.
    virtual void OnCanNotExit() {}
    // Performs the node's action; the node to go to (null leads nowhere, which the machine reports).
    virtual FSMEntity* EnterAndGetNext(FSMEntity* previousState) = 0;

protected:
    // The first node of Next(); throws InvalidOperationException when there is none.
    FSMEntity* FirstNext() const;
};

}  // namespace game
