#pragma once

#include "game/Battle/Enemies/AI/StatesData/EnableDisableTransformStateData.h"
#include "game/Core/FSM/Runtime/Abstractions/FSMStateThroughTransition.h"

namespace game {

class Enemy;

// Switches the enemy's child named in the record on or off (nothing when it has none) on the way to its
// first connection.
class EnableDisableTransformState final : public FSMStateThroughTransition {
public:
    EnableDisableTransformState(Enemy& e, const EnableDisableTransformStateData& data) : _e(e), _data(data) {}

    FSMEntity* EnterAndGetNext(FSMEntity* previousState) override;

private:
    Enemy& _e;
    const EnableDisableTransformStateData& _data;
};

}  // namespace game
