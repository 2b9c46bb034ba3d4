#pragma once

#include "game/Battle/Enemies/AI/StatesData/AddBoosterStateData.h"
#include "game/Core/FSM/Runtime/Abstractions/FSMStateThroughTransition.h"

namespace game {

class Enemy;

// Gives the enemy the record's booster (one stack, from no slot) on the way to its first connection.
class AddBoosterState final : public FSMStateThroughTransition {
public:
    AddBoosterState(Enemy& e, const AddBoosterStateData& d) : _e(e), _d(d) {}

    FSMEntity* EnterAndGetNext(FSMEntity* previousState) override;

private:
    Enemy& _e;
    const AddBoosterStateData& _d;
};

}  // namespace game
