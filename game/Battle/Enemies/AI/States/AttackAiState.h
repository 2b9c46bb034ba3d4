#pragma once

#include <cstdint>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/Battle/Enemies/AI/States/BaseEnemyAIState.h"
#include "game/Battle/Enemies/AI/StatesData/AttackAIStateData.h"

namespace game {

class Weapon;

// Attacks with the enemy's main weapon, turning toward its target. It lets go at once while a state
// booster holds the enemy, never while the weapon attacks, and otherwise by the record's rules.
class AttackAiState : public BaseEnemyAIState<AttackAIStateData> {
public:
    using BaseEnemyAIState::BaseEnemyAIState;

    bool CanEnter(FSMEntity* previousState) override;
    void OnEnter(FSMEntity* previousState) override;
    void OnUpdate() override;
    bool CanExit(FSMEntity* to) override;
    void OnExit(FSMEntity* nextState) override;

    float SpeedMultiplier() const;
    bool CanSpeedUpOnAttack() const;
    float AttackSpeedUp() const;
    float AttackSpeedUpDuration() const;
    float RotationToTargetSpeed() const;
    float AttackDistance() const;
    float AttackSpeed() const;

private:
    Weapon* MainWeapon() const;
    void SetMaxSpeed(float speed);
    void TurnToward(const engine::Vector3& point);

    float _startAnimMult = 1;
    engine::Ref<engine::Transform> _tr;
    std::int32_t _lastAttackCount = 0;
    float _speedUpDelay = 0;
};

}  // namespace game
