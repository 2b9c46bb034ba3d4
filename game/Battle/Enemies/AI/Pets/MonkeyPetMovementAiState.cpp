/*
 * Runs a pet's attacks as detached tasks that OnUpdate starts one at a time. Attack fits the
 * weapon for the coming attack, copies its damage and size to the damage area, then launches a
 * dash or a spiral together with a cooldown. The attack and cooldown flags hold back the next
 * start, and the attack counter chooses its kind. Both attacks finish through EndAttack unless the
 * shared cancellation token stops them first.
 */
#include "game/Battle/Enemies/AI/Pets/MonkeyPetMovementAiState.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/async/Delay.h"
#include "engine/async/FrameAwaiters.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/DamageAreas/WeaponDamageAreaWithHitCheck.h"
#include "game/Battle/Enemies/EnemyAnimator.h"
#include "game/Battle/VFX/PetEffectsContainer.h"
#include "game/Battle/Weapons/WeaponWithDamageArea.h"
#include "game/Data/Idle/Parts/IPartInventoryData.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Utils/VectorUtils.h"

namespace game {

namespace {

constexpr double MonkeyTwoPi = 6.283185307179586;

}  // namespace

MonkeyPetMovementAiState::MonkeyPetMovementAiState(Enemy& e, const MonkeyPetMovementAiStateData& data,
                                                   game::EnemiesContainer& enemiesContainer,
                                                   EquipmentModule* equipment)
    : SelectRandomTargetInRangeMovementAiState(e, data, enemiesContainer) {
    const std::string name = e.GetObject().Name();
    auto* weapon = dynamic_cast<WeaponWithDamageArea*>(e.MainWeapon());
    auto* hub = weapon ? dynamic_cast<WeaponDamageAreaWithHitCheck*>(weapon->Hub()) : nullptr;
    if (!hub)
        throw engine::InvalidOperationException("The monkey " + name +
                                                " has no main weapon with a hit-checking damage area");
    if (!data.MinRadius)
        throw engine::InvalidOperationException("The monkey " + name + "'s state has no MinRadius map");
    const IPartInventoryData* chair = equipment ? equipment->PartIn(EquipType::PartBody) : nullptr;
    if (!chair) throw engine::InvalidOperationException("The monkey " + name + " finds no chair equipped");
    _damageAreaHub = hub;
    // The damage area stays off until SetAttackActive turns it on for an attack.
    hub->GetObject().SetActive(false);
    // The token is cancelled either by the pet's destruction or by Dispose, whichever comes first.
    _cancellationTokenSource = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource({e.DestroyCancellationToken()}));
    const std::vector<PartTier>& tiers = data.MinRadius->KeyData();
    const std::vector<float>& radii = data.MinRadius->ValueData();
    // The last key not above the chair's tier wins, so the map's keys must ascend. With keys 1, 3,
    // 5 and radii 2, 3, 4, a chair of tier 4 gives 3. When no key qualifies the radius stays 0,
    // and the shorter of the two lists ends the loop.
    for (std::size_t i = 0; i < tiers.size() && i < radii.size(); ++i) {
        if (static_cast<int>(tiers[i]) <= static_cast<int>(chair->Tier())) _minRadius = radii[i];
    }
    _effects = e.GetComponentInChildren<PetEffectsContainer>(true);
}

MonkeyPetMovementAiState::~MonkeyPetMovementAiState() {
    Dispose();
}

void MonkeyPetMovementAiState::Dispose() {
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
}

float MonkeyPetMovementAiState::Speed() const {
    return _e.Parameters().MoveSpeed() * _e.moveModifier;
}

float MonkeyPetMovementAiState::Cooldown() const {
    return _e.Parameters().GetSkillCooldown(nullptr, 1, EquipType::MainWeapon);
}

void MonkeyPetMovementAiState::OnUpdate() {
    // Both flags must clear, so the longer of the two sets the pace: a dash of 1.5 seconds with a
    // cooldown of 4 lets the next attack start after 4 seconds, while a spiral of 6 seconds delays
    // it to 6.
    if (_attackActive || _cooldownActive) return;
    UpdateTarget();
    if (CurrentTarget() && !NeedToFindNewTarget()) Attack();
}

void MonkeyPetMovementAiState::SetAttackActive(bool active) {
    _attackActive = active;
    if (WeaponDamageAreaWithHitCheck* hub = _damageAreaHub.Get()) hub->GetObject().SetActive(active);
    EnemyAnimator* animator = _e.Animator();
    if (!animator) return;
    animator->PlayMoveAnimationFlexible(active ? 1.0f : 0.0f);
    if (active) {
        animator->SetBaseSpeed(1);
        animator->SetAnimatorSpeed(1);
    }
}

void MonkeyPetMovementAiState::Attack() {
    // Read once, before the attack raises the counter, so the weapon, the effect and the movement
    // all agree. With a BasicAttackCount of 3, counts 0, 1 and 2 dash and count 3 spirals.
    const bool special = DoSpecialAttackNext();
    if (special) {
        _e.SetupMainWeapon(_data.SpecialAttackWeapon.Get(), _data.SpecialAttackAnimController);
    } else {
        _e.SetupMainWeapon(_data.DefaultWeapon.Get(), "");
    }
    UnitParameters& parameters = _e.Parameters();
    // The weapon has to be fitted before this, because damage and size are looked up from the main
    // weapon's data.
    const float damage = parameters.GetDamage(_e.MainWeaponData(), EquipType::MainWeapon);
    const float size = parameters.GetDamageDistance(_e.MainWeaponData(), EquipType::MainWeapon);
    if (WeaponDamageAreaWithHitCheck* hub = _damageAreaHub.Get()) hub->HardOverrideParameters(damage, size);
    if (PetEffectsContainer* effects = _effects.Get()) {
        if (special) {
            effects->ActivateSpecialAttack(engine::Vector3(size, size, size));
        } else {
            effects->ActivateRegularAttack(engine::Vector3(0, 0, 0));
        }
    }
    const engine::CancellationToken token = _cancellationTokenSource->Token();
    if (special) {
        SpiralAttack(token).Forget();
    } else {
        DashAttack(token).Forget();
    }
    // The cooldown is started with the attack, not after it, so the attack's own duration counts
    // toward it.
    RunCooldown(token).Forget();
}

// Common end of both attacks. Clearing the damaged units lets the next attack hit the same ones
// again, and clearing the target makes the next update look for a new one. A cancelled attack
// returns without coming here.
void MonkeyPetMovementAiState::EndAttack() {
    SetAttackActive(false);
    if (engine::NavigationAgent* mover = _e.Mover()) {
        mover->SetCanMove(false);
        mover->SetMaxSpeed(0);
    }
    if (WeaponDamageAreaWithHitCheck* hub = _damageAreaHub.Get()) hub->ForceClearDamagedUnits();
    if (PetEffectsContainer* effects = _effects.Get()) effects->StopCurrent();
    ClearTarget();
}

engine::Task<void> MonkeyPetMovementAiState::DashAttack(engine::CancellationToken token) {
    Unit* target = CurrentTarget();
    engine::NavigationAgent* mover = _e.Mover();
    const engine::Vector3 to = target ? target->Transform().Position() : _e.Transform().Position();
    const engine::Vector3 from = _e.Transform().Position();
    const engine::Vector3 towards = to - from;
    const float distance = glm::length(towards);
    // A pet standing on its target has no direction; zero avoids dividing by a zero length and
    // makes the target's own position the goal.
    const engine::Vector3 direction = distance > 1e-5f ? towards / distance : engine::Vector3(0, 0, 0);
    if (mover) {
        mover->SetCanMove(true);
        mover->SetMaxSpeed(Speed());
        // Aims past the target so that the pet runs through it: from (0, 0, 0) to a target at (6,
        // 0, 0) with an Offset of 2, the goal is (8, 0, 0) before it is fitted to navigable
        // ground. The goal is fixed here and does not follow a target that moves.
        mover->SetDestination(NearestNavigable(to + direction * _data.Offset));
    }
    SetAttackActive(true);
    ++_attacksCount;
    while (!token.IsCancellationRequested() && !(mover && mover->ReachedEndOfPath())) {
        const bool running = co_await engine::NextFrame(token).SuppressCancellationThrow();
        if (!running) co_return;
    }
    if (token.IsCancellationRequested()) co_return;
    EndAttack();
}

engine::Task<void> MonkeyPetMovementAiState::SpiralAttack(engine::CancellationToken token) {
    SetAttackActive(true);
    ++_attacksCount;
    engine::Vector3 centre = GetPlayerPosition();
    engine::Vector3 at = _e.Transform().Position();
    float angle = std::atan2(at.z - centre.z, at.x - centre.x);
    const float startRadius = VectorUtils::FastXZDist(centre, at);
    float spent = 0;
    while (true) {
        const auto deltaTime = static_cast<float>(engine::Time::DeltaTime());
        angle += _data.BlenderRadialSpeed * deltaTime;
        // The player's position is read anew each frame, so the spiral follows a moving player.
        // The radius is clamped because a negative one would put the pet on the opposite side.
        _e.Transform().SetPosition(VectorUtils::OnCircle(
            GetPlayerPosition(), angle, std::max(0.0f, startRadius - _data.BlenderSize * angle)));
        spent += deltaTime;
        const bool running = co_await engine::NextFrame(token).SuppressCancellationThrow();
        if (!running) co_return;
        // Tested after the step and the wait, so at least one step is always taken. Losing the
        // player also ends the spiral.
        if (!Player ||
            VectorUtils::FastXZDist(GetPlayerPosition(), _e.Transform().Position()) <= _minRadius ||
            spent > SpiralTimeLimit)
            break;
    }
    // From here the centre is fixed: the circles go round the spot where the player stood when the
    // spiral ended, even if the player walks on.
    centre = GetPlayerPosition();
    at = _e.Transform().Position();
    double phi = std::atan2(at.z - centre.z, at.x - centre.x);
    // The sweep is measured in radians from the current angle. Two circles add about 12.57, which
    // takes about 4.2 seconds at a BlenderRadialSpeed of 3. That speed must be positive, or the
    // loop never reaches the end.
    const double end = phi + MonkeyTwoPi * _data.CirclesAroundPlayer;
    while (phi < end) {
        phi += _data.BlenderRadialSpeed * engine::Time::DeltaTime();
        _e.Transform().SetPosition(VectorUtils::OnCircle(centre, static_cast<float>(phi), _minRadius));
        const bool running = co_await engine::NextFrame(token).SuppressCancellationThrow();
        if (!running) co_return;
    }
    EndAttack();
    // Only a completed spiral resets the counter, which starts the next run of dashes.
    _attacksCount = 0;
}

engine::Task<void> MonkeyPetMovementAiState::RunCooldown(engine::CancellationToken token) {
    _cooldownActive = true;
    const bool waited =
        co_await engine::Delay(Cooldown(), engine::DelayType::Scaled, token).SuppressCancellationThrow();
    // Cancelled: the pet is gone.
    if (!waited) co_return;
    _cooldownActive = false;
}

}  // namespace game
