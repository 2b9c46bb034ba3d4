#pragma once

#include "game/Battle/Enemies/AI/States/BaseEnemyAIState.h"
#include "game/Battle/Enemies/AI/StatesData/RunAwayAIStateData.h"

namespace game {

// Backs away from the player to runAwayDistance while the main weapon reloads.
class RunAwayAIState final : public BaseEnemyAIState<RunAwayAIStateData> {
public:
    using BaseEnemyAIState::BaseEnemyAIState;

    // Only while the weapon is not attacking and has reload left.
    bool CanEnter(FSMEntity* previousState) override;
    void OnEnter(FSMEntity* previousState) override;
    void OnUpdate() override;
    bool CanExit(FSMEntity* to) override;
    void OnExit(FSMEntity* nextState) override;

    float MoveSpeed() const;
    float SpeedMultiplier() const;

private:
    float Speed() const;

    float _delayTime = 0;
};

}  // namespace game
