/*
 * Drives a pet's chase frame by frame: pick a target, blend the walk animation by how far the pet
 * faces away from it, and steer the navigation agent there. The time of the last exit is the
 * shared state: it gates both chasing and leaving until the cooldown has passed. Entering replaces
 * the animator's move speed, and leaving puts the saved one back, so the two must stay paired.
 */
#include "game/Battle/Enemies/AI/Pets/BearMovementAiState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavigationAgent.h"
#include "game/Battle/Enemies/EnemyAnimator.h"

namespace game {

// The speed multiplier is read once here; later changes on the enemy do not reach this state.
BearMovementAiState::BearMovementAiState(Enemy& e, const BearMovementStateData& data,
                                         game::EnemiesContainer& enemiesContainer)
    : SelectRandomTargetInRangeMovementAiState(e, data, enemiesContainer),
      _speedMultiplier(e.SpeedMultiplier()) {}

void BearMovementAiState::OnEnter(FSMEntity* previousState) {
    SelectRandomTargetInRangeMovementAiState::OnEnter(previousState);
    if (EnemyAnimator* animator = _e.Animator()) {
        _startAnimMult = animator->MoveSpeed();
        animator->SetMoveSpeed(_data.AnimSpeedMultiplier);
    }
    ClearTarget();
}

// A last exit time of 0 means the state was never left, so the first chase needs no wait. With an
// exit at 12 s and a cooldown of 3 s, this is false until 15 s.
bool BearMovementAiState::CanEnterNext() {
    if (!_data.DelayEnabled()) return true;
    if (_data.DelayValueParamType != ParamType::SkillCooldown)
        throw engine::NotImplementedException("The bear's delay knows only SkillCooldown");
    if (_lastCheckTime == 0) return true;
    const float delay = _e.Parameters().GetSkillCooldown(nullptr, 1, EquipType::MainWeapon);
    return engine::Time::TimeSinceStart() - _lastCheckTime >= delay;
}

void BearMovementAiState::OnUpdate() {
    if (CanEnterNext()) {
        UpdateTarget();
        Unit* target = CurrentTarget();
        if (target && _e.Parameters().MoveSpeed() > 0) {
            MoveToTarget(target);
            return;
        }
    }
    StandStill();
}

void BearMovementAiState::MoveToTarget(Unit* target) {
    const engine::Vector3 forward = Forward();
    float angle = MaxAngle;
    if (target) {
        const engine::Vector3 towards = TowardsTarget();
        const float lengths = glm::dot(forward, forward) * glm::dot(towards, towards);
        // A zero-length direction has no angle and would divide by zero below, so it counts as
        // facing the target.
        if (lengths < 1e-15f) {
            angle = 0;
        } else {
            // Rounding can push the cosine just past 1, where acos gives NaN.
            const float cosine = std::clamp(glm::dot(forward, towards) / std::sqrt(lengths), -1.0f, 1.0f);
            angle = glm::degrees(std::acos(cosine));
        }
    }
    angle = std::min(angle, MaxAngle);
    // Facing the target gives 1, 45 degrees off gives 0.5, and 90 or more gives 0. Only the
    // animation uses this; the agent's speed below does not.
    _moveBlend = std::clamp(1 - angle / MaxAngle, 0.0f, 1.0f);
    if (EnemyAnimator* animator = _e.Animator()) animator->PlayMoveAnimationFlexible(_moveBlend);
    if (engine::NavigationAgent* mover = _e.Mover()) {
        mover->SetCanMove(true);
        mover->SetMaxSpeed(_e.Parameters().MoveSpeed() * _speedMultiplier * _e.moveModifier);
        mover->SetDestination(target->Transform().Position());
    }
}

void BearMovementAiState::StandStill() {
    _moveBlend = 0;
    if (EnemyAnimator* animator = _e.Animator()) animator->PlayMoveAnimationFlexible(0);
    if (engine::NavigationAgent* mover = _e.Mover()) {
        mover->SetCanMove(false);
        mover->SetMaxSpeed(0);
        // Aiming the agent at its own position drops the old chase destination.
        mover->SetDestination(_e.Transform().Position());
    }
}

bool BearMovementAiState::CanExit(FSMEntity*) {
    return CanEnterNext();
}

void BearMovementAiState::OnExit(FSMEntity* nextState) {
    SelectRandomTargetInRangeMovementAiState::OnExit(nextState);
    if (EnemyAnimator* animator = _e.Animator()) animator->SetMoveSpeed(_startAnimMult);
    // Starts the rest that CanEnterNext measures.
    _lastCheckTime = engine::Time::TimeSinceStart();
    StandStill();
    if (EnemyAnimator* animator = _e.Animator()) animator->PlayMoveAnimation(false, false);
}

bool BearMovementAiState::CanEnterMoveState() {
    return _e.AttackTargetInAttackDistance() == nullptr;
}

}  // namespace game
