/*
 * Drives the enemy's navigation agent and animator during the chase. OnEnter starts the move
 * animation and sets normal speed; OnUpdate picks normal or burst speed, then refreshes the
 * destination on a timer of its own; OnExit restores the animator and stops the agent. One timer,
 * _timePassed, measures both burst and cooldown, with _isBursting telling which. The agent may be
 * missing, so its uses check for that.
 */
#include "game/Battle/Enemies/AI/States/MoveToPlayerAIState.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/navigation/NavigationAgent.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/Enemies/EnemyAnimator.h"
#include "game/Battle/Units/IPlayer.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"

namespace game {

// The multiplier and burst settings are copied once here, while move speed and moveModifier are
// read anew at each use.
MoveToPlayerAIState::MoveToPlayerAIState(Enemy& e, const MoveToPlayerAIStateData& data)
    : BaseEnemyAIState(e, data),
      _speedMultiplier(e.SpeedMultiplier()),
      _canBurst(e.characteristics.canBurst),
      _moveSpeedBurstDuration(e.characteristics.moveSpeedBurstDuration),
      _moveSpeedBurstCooldown(e.characteristics.moveSpeedBurstCooldown) {
    if (IPlayer* player = e.Player()) _targetTransform = &player->Transform();
}

float MoveToPlayerAIState::MoveSpeed() const {
    return _e.Parameters().MoveSpeed();
}

float MoveToPlayerAIState::MoveSpeedInBurst() const {
    return _e.Parameters().MoveSpeedInBurst();
}

float MoveToPlayerAIState::NormalSpeed() const {
    return MoveSpeed() * _speedMultiplier * _e.moveModifier;
}

void MoveToPlayerAIState::SetMaxSpeed(float speed) {
    engine::NavigationAgent* mover = _e.Mover();
    if (mover && std::abs(mover->MaxSpeed() - speed) > 1e-6f) mover->SetMaxSpeed(speed);
}

void MoveToPlayerAIState::OnEnter(FSMEntity* previousState) {
    BaseEnemyAIState::OnEnter(previousState);
    if (EnemyAnimator* animator = _e.Animator()) {
        // Kept so that OnExit can put back the animator's speed from before this state.
        _startAnimMult = animator->MoveSpeed();
        animator->SetMoveSpeed(_data.animSpeedMultiplier);
        animator->PlayMoveAnimation(true, false);
    }
    SetMaxSpeed(NormalSpeed());
}

void MoveToPlayerAIState::OnUpdate() {
    // An enemy with no move speed loses its burst or cooldown progress; returning here also leaves
    // the destination timer still.
    if (MoveSpeed() <= 0) {
        _isBursting = false;
        _timePassed = 0;
        SetMaxSpeed(0);
        return;
    }
    const float deltaTime = static_cast<float>(engine::Time::DeltaTime());
    float speed = NormalSpeed();
    if (_canBurst) {
        _timePassed += deltaTime;
        if (_isBursting) {
            // Rearmed during a burst, so the effect shows at most once in each cooldown.
            _needSpawnVfx = true;
            if (_timePassed > _moveSpeedBurstDuration) {
                _isBursting = false;
                _timePassed = 0;
            } else {
                speed = MoveSpeedInBurst() * _speedMultiplier * _e.moveModifier;
            }
        } else {
            const EnemyCharacteristics& characteristics = _e.characteristics;
            // With a cooldown of 5 and beforeBurstVfxTime of 1, the effect spawns once _timePassed
            // reaches 4.
            if (!characteristics.burstVfx.empty() && _needSpawnVfx &&
                characteristics.beforeBurstVfxTime >= _moveSpeedBurstCooldown - _timePassed) {
                _needSpawnVfx = false;
                _e.SpawnObject(characteristics.burstVfx, _e.Transform().Position());
            }
            if (_timePassed > _moveSpeedBurstCooldown) {
                _isBursting = true;
                _timePassed = 0;
                speed = MoveSpeedInBurst() * _speedMultiplier * _e.moveModifier;
            }
        }
    }
    SetMaxSpeed(speed);

    _updateDistTimer += deltaTime;
    if (_updateDistTimer < UpdateDestinationTime) return;
    _updateDistTimer = 0;
    engine::Transform* target = _targetTransform.Get();
    engine::NavigationAgent* mover = _e.Mover();
    if (!target || !mover) return;
    const engine::Vector3 position = target->Position();
    // Before the first send, a made-up move of length 1 passes the check below; later moves must
    // be about 0.00001 units or longer.
    const engine::Vector3 moved =
        _currentTargetPosition ? position - *_currentTargetPosition : engine::Vector3(1, 0, 0);
    if (glm::dot(moved, moved) >= 1e-10f) {
        mover->SetDestination(position);
        _currentTargetPosition = position;
    }
}

void MoveToPlayerAIState::OnExit(FSMEntity* nextState) {
    BaseEnemyAIState::OnExit(nextState);
    if (EnemyAnimator* animator = _e.Animator()) {
        animator->SetMoveSpeed(_startAnimMult);
        animator->PlayMoveAnimation(false, false);
    }
    SetMaxSpeed(0);
}

bool MoveToPlayerAIState::CanEnterMoveState() {
    return _e.AttackTargetInAttackDistance() == nullptr;
}

}  // namespace game
