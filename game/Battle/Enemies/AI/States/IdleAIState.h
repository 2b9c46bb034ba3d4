#pragma once

#include "game/Battle/Enemies/AI/States/BaseEnemyAIState.h"
#include "game/Battle/Enemies/AI/StatesData/IdleAIStateData.h"

namespace game {

// Stands for exitDelay seconds of game time, looking at the player when asked to.
class IdleAIState final : public BaseEnemyAIState<IdleAIStateData> {
public:
    using BaseEnemyAIState::BaseEnemyAIState;

    void OnEnter(FSMEntity* previousState) override;
    void OnUpdate() override;
    bool CanExit(FSMEntity* to) override;

private:
    double _timeEnter = 0;
};

}  // namespace game
