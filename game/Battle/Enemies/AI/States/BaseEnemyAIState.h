#pragma once

#include "game/Core/FSM/Runtime/Abstractions/FSMState.h"

namespace game {

class Enemy;

// A resting state of an enemy's machine, bound to its enemy and its record (which outlives it).
template <class T>
class BaseEnemyAIState : public FSMState {
public:
    BaseEnemyAIState(Enemy& e, const T& data) : _e(e), _data(data) {}

protected:
    Enemy& _e;
    const T& _data;
};

}  // namespace game
