/*
 * Runs the attack phase of an enemy: entry switches the main weapon on and sets the animation
 * rate, updates brake the mover, pick a target and turn toward it, and exit switches the weapon
 * off again. Entry also records the animator's rate and the weapon's attack count, which the exit
 * and the leave check rely on, so both belong to the current stay. Weapon, animator and mover may
 * each be absent, and the steps that need them are then skipped.
 */
#include "game/Battle/Enemies/AI/States/AttackAiState.h"

#include "engine/core/Time.h"
#include "engine/math/Quaternions.h"
#include "engine/navigation/NavigationAgent.h"
#include "game/Battle/Enemies/AI/States/IMoveAIState.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/Enemies/EnemyAnimator.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/Weapons/Weapon.h"

namespace game {

Weapon* AttackAiState::MainWeapon() const {
    return _e.MainWeapon();
}

float AttackAiState::SpeedMultiplier() const {
    return _e.SpeedMultiplier();
}

bool AttackAiState::CanSpeedUpOnAttack() const {
    return _e.characteristics.canSpeedUpOnAttack;
}

float AttackAiState::AttackSpeedUp() const {
    return _e.Parameters().AttackSpeedUpSpeed();
}

float AttackAiState::AttackSpeedUpDuration() const {
    return _e.characteristics.attackSpeedUpDuration;
}

float AttackAiState::RotationToTargetSpeed() const {
    return _e.characteristics.rotationSpeed;
}

float AttackAiState::AttackDistance() const {
    return _e.Parameters().GetAttackDistance(_e.Parameters().MainWeaponCharacteristics(),
                                             EquipType::MainWeapon);
}

float AttackAiState::AttackSpeed() const {
    return _e.Parameters().GetAttackSpeed(_e.Parameters().MainWeaponCharacteristics(), EquipType::MainWeapon);
}

void AttackAiState::SetMaxSpeed(float speed) {
    if (engine::NavigationAgent* mover = _e.Mover()) mover->SetMaxSpeed(speed);
}

// With automatic targeting, a target in reach is enough. Failing that, the weapon must already
// hold one, and only the horizontal distance counts: an offset of 3 in x, 10 in height and 4 in z
// measures 5.
bool AttackAiState::CanEnter(FSMEntity*) {
    if (_data.autoSelectTarget && _e.AttackTargetInAttackDistance()) return true;
    Weapon* weapon = MainWeapon();
    Unit* target = weapon ? weapon->Target() : nullptr;
    if (!target) return false;
    const engine::Vector3 from = _e.Transform().Position();
    const engine::Vector3 to = target->Transform().Position();
    const float dx = to.x - from.x;
    const float dz = to.z - from.z;
    return std::sqrt(dx * dx + dz * dz) <= AttackDistance();
}

void AttackAiState::OnEnter(FSMEntity* previousState) {
    BaseEnemyAIState::OnEnter(previousState);
    Weapon* weapon = MainWeapon();
    if (!_data.transformToActivate.empty()) {
        if (engine::Transform* found = _e.Transform().FindDeep(_data.transformToActivate)) {
            _tr = found;
            if (weapon) weapon->SetTransformToActivateOnAttack(found);
        }
    }
    if (EnemyAnimator* animator = _e.Animator()) {
        // Saved before the rate is overwritten below, so that the exit can restore it.
        _startAnimMult = animator->AttackSpeed();
        if (animator->HasAttackSpeedParam())
            animator->SetAttackSpeed(_data.animSpeedMultiplier * AttackSpeed());
    }
    if (weapon) weapon->SetIsEnable(true);
    if (CanSpeedUpOnAttack() && AttackSpeedUp() > 0) {
        SetMaxSpeed(AttackSpeedUp() * SpeedMultiplier());
        _speedUpDelay = AttackSpeedUpDuration();
    }
    // A baseline for this stay alone: 7 attacks at entry and 8 later count as one in CanExit.
    _lastAttackCount = weapon ? weapon->AttackCount() : 0;
}

void AttackAiState::TurnToward(const engine::Vector3& point) {
    engine::Transform& transform = _e.Transform();
    const engine::Vector3 toTarget = point - transform.Position();
    // A point practically at the enemy gives no direction, and a zero vector cannot be normalised.
    if (glm::dot(toTarget, toTarget) < 1e-10f) return;
    const engine::Quaternion current = transform.Rotation();
    const engine::Quaternion look = engine::LookRotation(glm::normalize(toTarget));
    const engine::Quaternion turned =
        engine::Nlerp(current, look, RotationToTargetSpeed() * static_cast<float>(engine::Time::DeltaTime()));
    // Only the yaw changes: the enemy stays upright whatever the height of its target.
    const float yaw = engine::ToEulerAngles(turned).y - engine::ToEulerAngles(current).y;
    transform.SetRotation(engine::AngleAxis(yaw, engine::Axis::Up) * current);
}

void AttackAiState::OnUpdate() {
    // Ends the speed-up given on entry: a delay of 0.25 s with 0.1 s frames stops the mover on the
    // third update. With the delay at its default of zero, the first update already stops it.
    _speedUpDelay -= static_cast<float>(engine::Time::DeltaTime());
    if (_speedUpDelay <= 0) SetMaxSpeed(0);
    BaseEnemyAIState::OnUpdate();
    Weapon* weapon = MainWeapon();
    if (!weapon) return;
    // The target is not swapped in mid-attack. Between attacks the search may give null, and the
    // enemy then stops turning.
    if (!weapon->IsAttacking() && _data.autoSelectTarget)
        weapon->SetTarget(_e.AttackTargetInAttackDistance());
    if (Unit* target = weapon->Target()) {
        const engine::Transform* hitPoint = target->HitPoint();
        TurnToward(hitPoint ? hitPoint->Position() : target->Transform().Position());
    }
}

bool AttackAiState::CanExit(FSMEntity* to) {
    if (_e.IsAffectedByStateBooster()) return true;
    Weapon* weapon = MainWeapon();
    if (weapon && weapon->IsAttacking()) return false;
    const std::int32_t attacks = weapon ? weapon->AttackCount() - _lastAttackCount : 0;
    // The order matters: one finished attack frees an attack-once record before a move state is
    // asked for its own consent. Toward other states, an enemy that has not attacked yet stays as
    // long as a target is in reach.
    if (_data.attackOnce && attacks == 1) return true;
    if (auto* move = dynamic_cast<IMoveAIState*>(to)) return move->CanEnterMoveState();
    if (attacks == 0) return _e.AttackTargetInAttackDistance() == nullptr;
    return true;
}

void AttackAiState::OnExit(FSMEntity* nextState) {
    BaseEnemyAIState::OnExit(nextState);
    Weapon* weapon = MainWeapon();
    if (weapon) weapon->SetTransformToActivateOnAttack(nullptr);
    _tr = nullptr;
    SetMaxSpeed(0);
    if (EnemyAnimator* animator = _e.Animator()) animator->SetAttackSpeed(_startAnimMult);
    if (weapon) weapon->SetIsEnable(false);
}

}  // namespace game
