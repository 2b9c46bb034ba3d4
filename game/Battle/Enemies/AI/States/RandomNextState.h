#pragma once

#include "game/Core/FSM/Runtime/Abstractions/FSMStateThroughTransition.h"

namespace game {

// Goes on to one of its connections, chosen uniformly.
class RandomNextState final : public FSMStateThroughTransition {
public:
    // Throws InvalidOperationException when the node has no connection.
    FSMEntity* EnterAndGetNext(FSMEntity* previousState) override;
};

}  // namespace game
