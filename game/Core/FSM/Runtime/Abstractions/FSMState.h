#pragma once

#include "game/Core/FSM/Runtime/Abstractions/FSMEntity.h"
#include "game/Core/FSM/Runtime/Abstractions/IFSMEntityMultiOutput.h"

namespace game {

// A node the machine rests in across frames. `nextState` of OnExit is null when the machine stops.
class FSMState : public FSMEntity, public IFSMEntityMultiOutput {
public:
    FSMState() : FSMEntity(Kind::State) {}

    // Tells every node this one leads to, in list order.
    virtual void OnEnter(FSMEntity* previousState);
    virtual bool CanExit(FSMEntity* to) {
        (void)to;
        return true;
    }
    virtual void OnExit(FSMEntity* nextState) { (void)nextState; }
    virtual void OnUpdate() {}
};

}  // namespace game
