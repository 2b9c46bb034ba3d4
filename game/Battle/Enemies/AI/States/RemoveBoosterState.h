#pragma once

#include "game/Battle/Enemies/AI/StatesData/RemoveBoosterStateData.h"
#include "game/Core/FSM/Runtime/Abstractions/FSMStateThroughTransition.h"

namespace game {

class Enemy;

// Takes the record's booster from the enemy on the way to its first connection.
class RemoveBoosterState final : public FSMStateThroughTransition {
public:
    RemoveBoosterState(Enemy& e, const RemoveBoosterStateData& d) : _e(e), _d(d) {}

    FSMEntity* EnterAndGetNext(FSMEntity* previousState) override;

private:
    Enemy& _e;
    const RemoveBoosterStateData& _d;
};

}  // namespace game
