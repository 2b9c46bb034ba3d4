#pragma once

#include "game/Battle/Enemies/AI/StatesData/ChangeMainWeaponStateData.h"
#include "game/Core/FSM/Runtime/Abstractions/FSMStateThroughTransition.h"

namespace game {

class Enemy;

// Swaps the enemy's main weapon and animation overrides on the way to its first connection.
class ChangeMainWeaponState final : public FSMStateThroughTransition {
public:
    ChangeMainWeaponState(Enemy& e, const ChangeMainWeaponStateData& d) : _e(e), _d(d) {}

    FSMEntity* EnterAndGetNext(FSMEntity* previousState) override;

private:
    Enemy& _e;
    const ChangeMainWeaponStateData& _d;
};

}  // namespace game
