#pragma once

#include <memory>

#include "game/Core/FSM/Runtime/Abstractions/FSMEntryPointState.h"
#include "game/Core/FSM/Runtime/Abstractions/FSMStateThroughTransition.h"

namespace game {

// A running state machine over one built graph, starting at its entry point. Each Update runs the
// current state and takes at most one transition, or one chain of through transitions ending in a
// state. Main thread only. Its storage comes from the frame pool, as its nodes' does.
class FSM : public engine::detail::FramePooled {
public:
    explicit FSM(std::unique_ptr<FSMEntryPointState> entryPoint);

    // Throws InvalidOperationException when a chain is refused, leads nowhere or runs too long; the
    // exited state then stays current.
    void Update();
    // Exits the current state towards no state; the machine is not updated again.
    void Stop();
    FSMState* CurrentState() const { return _currentState; }

    // Further through transitions a chain may pass after the first before it must reach a state.
    static constexpr int ChainBudget = 17;

private:
    void RunChain(FSMState& from, FSMStateThroughTransition& first);

    std::unique_ptr<FSMEntryPointState> _entryPoint;
    FSMState* _currentState;
};

}  // namespace game
