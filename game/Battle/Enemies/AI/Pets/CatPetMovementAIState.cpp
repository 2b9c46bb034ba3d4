/*
 * Roams by handing the navigation agent one destination at a time. Each update can replace that
 * destination up to three times in a fixed order: a shift while the pet overlaps its target, a
 * random point when the timer runs out, then the player's position when the pet is out of range,
 * so the last one that applies wins. Entering saves the animator's move speed for leaving to
 * restore, and the weapon's reload decides both when the state may be entered and when it may be
 * left.
 */
#include "game/Battle/Enemies/AI/Pets/CatPetMovementAIState.h"

#include <span>

#include "engine/core/Time.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Battle/Enemies/EnemyAnimator.h"
#include "game/Battle/Units/AttackLayers.h"
#include "game/Utils/VectorUtils.h"

namespace game {

namespace {

// How far out a random destination lies from the world origin.
constexpr float RandomDestinationReach = 100;

}  // namespace

std::array<engine::RaycastHit, 64> CatPetMovementAIState::CollidersCache;

CatPetMovementAIState::CatPetMovementAIState(Enemy& e, const CatPetMovementAIStateData& data,
                                             game::EnemiesContainer& enemiesContainer)
    : SelectRandomTargetInRangeMovementAiState(e, data, enemiesContainer) {
    engine::Container* resolver = e.Resolver();
    // Without a resolver or registered layers the mask keeps its default value, and the ray in
    // IsInsideTarget is cast with that.
    if (auto* layers = resolver ? resolver->TryResolve<AttackLayers>() : nullptr)
        _currentMask = layers->GetMaskForFaction(e.Faction());
}

void CatPetMovementAIState::OnEnter(FSMEntity* previousState) {
    SelectRandomTargetInRangeMovementAiState::OnEnter(previousState);
    if (EnemyAnimator* animator = _e.Animator()) {
        _startAnimMult = animator->MoveSpeed();
        animator->SetMoveSpeed(_data.AnimSpeedMultiplier);
        animator->PlayMoveAnimation(true, false);
    }
    if (engine::NavigationAgent* mover = _e.Mover()) mover->SetMaxSpeed(NormalSpeed());
    _timer = 0;
    SetRandomDestination();
}

// A random destination has its own call rather than a zero point: a player standing at the world
// origin is a real place to be called back to.
void CatPetMovementAIState::SetRandomDestination() {
    SetDestination(NearestNavigable(RandomHorizontalDirection() * RandomDestinationReach));
}

void CatPetMovementAIState::SetDestination(const engine::Vector3& point) {
    _destination = point;
    if (engine::NavigationAgent* mover = _e.Mover()) {
        mover->SetMaxSpeed(NormalSpeed());
        mover->SetDestination(_destination);
    }
}

bool CatPetMovementAIState::IsInsideTarget() const {
    Unit* target = CurrentTarget();
    if (!target || !target->HitPoint()) return false;
    engine::Container* resolver = _e.Resolver();
    auto* physics = resolver ? resolver->TryResolve<engine::PhysicsWorld>() : nullptr;
    if (!physics) return false;
    const engine::Transform& self = _e.GetTransform();
    const engine::Vector3 forward = glm::normalize(self.Forward());
    // The ray starts ahead of the pet and runs back toward it. With a target size of 2 it starts
    // 2.1 units in front and ends 0.1 in front, so it stops just short of the pet's own position.
    const engine::Vector3 origin = self.Position() + forward * (target->Size() + 0.1f);
    const int count = physics->RaycastNonAlloc(
        origin, -forward, std::span<engine::RaycastHit>(CollidersCache), target->Size(), _currentMask);
    // Only the first count entries belong to this cast; later ones may be left over from another
    // pet's.
    for (int i = 0; i < count; ++i) {
        if (CollidersCache[static_cast<std::size_t>(i)].GetTransform() == target->HitPoint()) return true;
    }
    return false;
}

void CatPetMovementAIState::OnUpdate() {
    _timer += static_cast<float>(engine::Time::DeltaTime());
    UpdateTarget();
    if (IsInsideTarget()) {
        const float size = CurrentTarget()->Size();
        // The shift is added to the stored destination, not to the pet's position, so it grows
        // each frame the overlap lasts: with size 1.5, (10, 0, 4) becomes (11.5, 0, 5.5), then
        // (13, 0, 7).
        SetDestination(_destination + engine::Vector3(size, 0, size));
    }
    if (_timer > _data.TimePerDirection) {
        _timer = 0;
        SetRandomDestination();
    }
    const engine::Vector3 player = GetPlayerPosition();
    if (VectorUtils::FastXZDist(_e.GetTransform().Position(), player) > SearchTargetRange())
        SetDestination(player);
}

float CatPetMovementAIState::MaxTargetDistance() const {
    return _e.Parameters().GetAttackDistance(_e.MainWeaponData(), EquipType::MainWeapon);
}

bool CatPetMovementAIState::CanExit(FSMEntity*) {
    Weapon* weapon = _e.MainWeapon();
    return !weapon || !weapon->IsReloading();
}

void CatPetMovementAIState::OnExit(FSMEntity* nextState) {
    SelectRandomTargetInRangeMovementAiState::OnExit(nextState);
    if (EnemyAnimator* animator = _e.Animator()) {
        animator->SetMoveSpeed(_startAnimMult);
        animator->PlayMoveAnimation(false, false);
    }
    // The agent keeps its destination; zero speed is what holds it until OnEnter or SetDestination
    // gives the speed back.
    if (engine::NavigationAgent* mover = _e.Mover()) mover->SetMaxSpeed(0);
}

bool CatPetMovementAIState::CanEnterMoveState() {
    Weapon* weapon = _e.MainWeapon();
    return (weapon && weapon->IsReloading()) || NeedToFindNewTarget() || IsInsideTarget();
}

}  // namespace game
