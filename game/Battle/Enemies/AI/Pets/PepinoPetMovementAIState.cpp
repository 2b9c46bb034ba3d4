/*
 * Moves a pet that switches between chasing a target and roaming around the player. OnExit starts
 * a cooldown that keeps running across the change of state, and its flag decides which of the two
 * OnUpdate does. While the flag is set, CanExit also refuses to leave. The token source ends the
 * wait when the pet or this state goes.
 */
#include "game/Battle/Enemies/AI/Pets/PepinoPetMovementAIState.h"

#include <limits>

#include "engine/async/Delay.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavigationAgent.h"
#include "game/Battle/Enemies/EnemyAnimator.h"

namespace game {

PepinoPetMovementAIState::PepinoPetMovementAIState(Enemy& e, const PepinoPetMovementAIStateData& data,
                                                   game::EnemiesContainer& enemiesContainer)
    : SelectRandomTargetInRangeMovementAiState(e, data, enemiesContainer),
      _cts(std::make_unique<engine::CancellationTokenSource>(
          engine::CancellationTokenSource::CreateLinkedTokenSource({e.DestroyCancellationToken()}))) {}

PepinoPetMovementAIState::~PepinoPetMovementAIState() {
    // RunCooldown may still be waiting and would write to a member on waking; a cancelled wait
    // returns without doing so.
    _cts->Cancel();
}

float PepinoPetMovementAIState::MoveSpeed() const {
    if (!_e.IsInitialized()) return 1;
    return NormalSpeed();
}

// Nothing here is random. The first selectable priority enemy in list order wins, even over a
// nearer ordinary one: with a range of 12, a boss at 10 beats an enemy at 3. Otherwise the nearest
// target is taken with no range limit, or null when the list is empty.
Unit* PepinoPetMovementAIState::FindRandomTarget() {
    const float range = SearchTargetRange();
    std::vector<Unit*>& targets = CopyTargets();
    for (Unit* unit : targets) {
        if (IsPriorityEnemy(*unit) && IsSelectable(unit, range)) return unit;
    }
    const engine::Vector3 at = _e.Transform().Position();
    Unit* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (Unit* unit : targets) {
        const engine::Vector3 there = unit->Transform().Position();
        // Height is left out, so a target on higher ground counts by its ground distance. On a tie
        // the earlier one in the list stays.
        const float d = glm::length(engine::Vector2(there.x - at.x, there.z - at.z));
        if (d < best) {
            best = d;
            nearest = unit;
        }
    }
    return nearest;
}

void PepinoPetMovementAIState::OnEnter(FSMEntity* previousState) {
    SelectRandomTargetInRangeMovementAiState::OnEnter(previousState);
    // Forgets the target held before the state was last left.
    ClearTarget();
    if (EnemyAnimator* animator = _e.Animator()) animator->PlayMoveAnimation(true, false);
    if (engine::NavigationAgent* mover = _e.Mover()) mover->SetMaxSpeed(MoveSpeed());
}

void PepinoPetMovementAIState::OnUpdate() {
    engine::NavigationAgent* mover = _e.Mover();
    if (_cooldownActive) {
        _timer -= static_cast<float>(engine::Time::DeltaTime());
        // The timer starts at 0, so the first roaming update picks a point at once. With a
        // TimePerDirection of 2, the next follows about 2 seconds later.
        if (_timer > 0) return;
        _timer = _data.TimePerDirection;
        _destination =
            NearestNavigable(GetPlayerPosition() + RandomHorizontalDirection() * SearchTargetRange() *
                                                       _data.MovementRadiusConstraintModifier.RandomMinMax());
        if (mover) mover->SetDestination(_destination);
        return;
    }
    UpdateTarget();
    Unit* target = CurrentTarget();
    EnemyAnimator* animator = _e.Animator();
    // The pet stands still: besides losing its speed, it gets its own position as destination,
    // which replaces the last chase point. The moving branch below turns movement on again.
    if (!target || MoveSpeed() <= 0) {
        if (animator) animator->PlayMoveAnimation(false, false);
        if (mover) {
            mover->SetCanMove(false);
            mover->SetMaxSpeed(0);
            mover->SetDestination(_e.Transform().Position());
        }
        return;
    }
    if (animator) animator->PlayMoveAnimation(true, false);
    if (mover) {
        mover->SetCanMove(true);
        mover->SetMaxSpeed(MoveSpeed());
        mover->SetDestination(target->Transform().Position());
    }
}

bool PepinoPetMovementAIState::CanExit(FSMEntity* to) {
    return SelectRandomTargetInRangeMovementAiState::CanExit(to) && !_cooldownActive;
}

void PepinoPetMovementAIState::OnExit(FSMEntity* nextState) {
    SelectRandomTargetInRangeMovementAiState::OnExit(nextState);
    if (EnemyAnimator* animator = _e.Animator()) animator->PlayMoveAnimation(false, false);
    // Not awaited, so the cooldown counts from the moment of leaving, and time spent in the other
    // state uses it up.
    RunCooldown(_cts->Token()).Forget();
}

engine::Task<void> PepinoPetMovementAIState::RunCooldown(engine::CancellationToken token) {
    _cooldownActive = true;
    const float seconds = _e.Parameters().GetSkillCooldown(nullptr, 1, EquipType::MainWeapon);
    const bool waited =
        co_await engine::Delay(seconds, engine::DelayType::Scaled, token).SuppressCancellationThrow();
    // Cancelled: the state or the pet is gone.
    if (!waited) co_return;
    _cooldownActive = false;
}

}  // namespace game
