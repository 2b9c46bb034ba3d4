/*
 * Keeps a pet moving between navigable points around the player, picking a new one each time a
 * countdown runs out, whether or not the last was reached. The player's longest weapon range sets
 * how far out the points lie, and a random share varies it. Entering lets the agent move and
 * leaving stops it again.
 */
#include "game/Battle/Enemies/AI/Pets/DogePetMovementAIState.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/navigation/NavigationAgent.h"
#include "game/Battle/Enemies/EnemyAnimator.h"

namespace game {

DogePetMovementAIState::DogePetMovementAIState(Enemy& e, const DogePetMovementAIStateData& data,
                                               game::EnemiesContainer& enemiesContainer)
    : SelectRandomTargetInRangeMovementAiState(e, data, enemiesContainer) {}

void DogePetMovementAIState::OnEnter(FSMEntity* previousState) {
    SelectRandomTargetInRangeMovementAiState::OnEnter(previousState);
    if (EnemyAnimator* animator = _e.Animator()) {
        animator->SetMoveSpeed(_data.AnimSpeedMultiplier);
        animator->PlayMoveAnimation(true, false);
    }
    if (engine::NavigationAgent* mover = _e.Mover()) {
        // OnExit both forbids movement and zeroes the speed, so both have to be restored here.
        mover->SetCanMove(true);
        mover->SetMaxSpeed(NormalSpeed());
    }
}

float DogePetMovementAIState::PlayerRange() const {
    if (!Player) return _data.MinMovementRadiusValue;
    const std::optional<WeaponInfo> weapon = Player->WeaponWithMaxRange();
    if (!weapon || !weapon->WeaponCharacteristics) return _data.MinMovementRadiusValue;
    // With a minimum of 3, an attack distance of 8 gives 8 and one of 2 gives 3.
    return std::max(_data.MinMovementRadiusValue,
                    Player->Parameters().GetAttackDistance(weapon->WeaponCharacteristics, weapon->EquipType));
}

void DogePetMovementAIState::GoToPointNearPlayer() {
    // The share scales the range after the minimum was applied, so a range of 8 and a share of 0.5
    // aim 4 units from the player, before the point is moved onto navigable ground.
    const float share = _data.MovementRadiusConstraintModifier.RandomMinMax();
    _destination =
        NearestNavigable(GetPlayerPosition() + RandomHorizontalDirection() * PlayerRange() * share);
    if (engine::NavigationAgent* mover = _e.Mover()) mover->SetDestination(_destination);
}

void DogePetMovementAIState::OnUpdate() {
    UpdateTarget();
    _timer -= static_cast<float>(engine::Time::DeltaTime());
    // The timer starts at zero, so the first update picks a point at once. OnEnter does not reset
    // it, so a later entry carries on with the time that was left. The target is refreshed above
    // this return and so stays current between points.
    if (_timer > 0) return;
    _timer = _data.TimePerDirection;
    GoToPointNearPlayer();
}

bool DogePetMovementAIState::CanExit(FSMEntity*) {
    Weapon* weapon = _e.MainWeapon();
    return !weapon || !weapon->IsReloading();
}

void DogePetMovementAIState::OnExit(FSMEntity* nextState) {
    SelectRandomTargetInRangeMovementAiState::OnExit(nextState);
    if (engine::NavigationAgent* mover = _e.Mover()) {
        mover->SetCanMove(false);
        mover->SetMaxSpeed(0);
    }
    if (EnemyAnimator* animator = _e.Animator()) animator->PlayMoveAnimation(false, false);
}

bool DogePetMovementAIState::CanEnterMoveState() {
    return NeedToFindNewTarget();
}

}  // namespace game
