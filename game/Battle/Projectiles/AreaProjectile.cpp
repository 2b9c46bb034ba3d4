/*
 * Finds hits by overlapping a sphere and passing the colliders not yet in _hitTargets to
 * TryTakeDamageAction. In flight, TryHitAndMove goes through HitCollider, which decides whether
 * the flight goes on; OnEnable treats what is already around the start point in a loop of its own
 * with milder rules. _hitTargets is shared by both, and is emptied for a new flight and for the
 * way back to the owner.
 */
#include "game/Battle/Projectiles/AreaProjectile.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Battle/Projectiles/ProjectileMovement.h"
#include "game/Battle/Units/AttackLayers.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"

namespace game {

void AreaProjectile::Initialize(bool isMain, UnitParameters& p, const RangeWeaponCharacteristic& r,
                                Unit* target, float damage, bool isCritical, CheckFunc tryTakeDamageAction,
                                Unit* owner, std::function<float()> getAoeDamage, EquipType sourceSlot,
                                const RangeWeaponParameters& parameters, std::uint32_t generation) {
    _hitTargets.clear();
    Projectile::Initialize(isMain, p, r, target, damage, isCritical, std::move(tryTakeDamageAction), owner,
                           std::move(getAoeDamage), sourceSlot, parameters, generation);
    // Obstacles do not end an area shot; the spawn check above still saw them.
    if (_attackLayers) _currentMask = _attackLayers->IgnoreObstacleHit(_currentMask);
}

bool AreaProjectile::HitCollider(engine::Collider& collider, bool moveOnStop) {
    // Recorded before any test, so a collider that is then ignored is not looked at again on later
    // steps.
    _hitTargets.push_back(&collider);
    const engine::Vector3 position = GetTransform().Position();
    const engine::Vector3 impactPoint = collider.ClosestPoint(position);
    engine::Transform& transform = collider.GetTransform();
    if (&transform == _ricochetedTarget) return false;
    Unit* unit = nullptr;
    const engine::Vector3 back = -GetTransform().Forward();
    // A missing callback counts as a refusal. A refusal asks for removal and returns true, which
    // stops the caller's loop.
    if (!TryTakeDamageAction || !TryTakeDamageAction(transform, _damage, _knockBackForce, _isCritical, unit,
                                                     impactPoint, _weaponCharacteristics)) {
        TryRemove(false, &transform, back, false);
        return true;
    }
    OnHit.Invoke();
    if (_ricochetCount > 0) ResetRicochetCooldown(&transform);
    TryApplyBoosters(engine::Ray(impactPoint, engine::Vector3(0.0f)), unit, _isCritical);
    // Ricochets come before piercing: with _canPierce set and _ricochetCount at 2 the shot still
    // goes to TryRemove, and only at 0 does it fly on through the target.
    if (_canPierce && _ricochetCount <= 0) return false;
    TryRemove(false, &transform, back, true);
    // _initialized tells whether the flight outlived TryRemove; a projectile that has been shut
    // down must not be moved.
    if (moveOnStop && _initialized) _movement->ForceMoveForward(engine::Vector3(0.0f));
    return true;
}

bool AreaProjectile::TryHitAndMove() {
    if (!_physics) return false;
    auto& cache = CollidersCache();
    const int count = _physics->OverlapSphereNonAlloc(GetTransform().Position(), _hitAreaRadius, cache,
                                                      _currentMask, engine::TriggerQuery::Collide);
    for (int i = 0; i < count; ++i) {
        engine::Collider* collider = cache[static_cast<std::size_t>(i)];
        // A collider can stay inside the sphere for several steps; without this test it would take
        // damage on each of them.
        if (std::find(_hitTargets.begin(), _hitTargets.end(), collider) != _hitTargets.end()) continue;
        if (HitCollider(*collider, true)) return true;
    }
    return false;
}

void AreaProjectile::OnEnable() {
    if (!_initialized || !_physics) return;
    _ricochetedTarget = nullptr;
    _ricochetedTargetCooldown = 0;
    _hitTargets.clear();
    auto& cache = CollidersCache();
    const int count =
        _physics->OverlapSphereNonAlloc(GetTransform().Position() - GetTransform().Forward(), _hitAreaRadius,
                                        cache, _currentMask, engine::TriggerQuery::Collide);
    // TryRemove can end the flight inside the loop; the _initialized test then spares the
    // remaining colliders.
    for (int i = 0; i < count && _initialized; ++i) {
        engine::Collider* collider = cache[static_cast<std::size_t>(i)];
        if (std::find(_hitTargets.begin(), _hitTargets.end(), collider) != _hitTargets.end()) continue;
        _hitTargets.push_back(collider);
        engine::Transform& transform = collider->GetTransform();
        Unit* unit = nullptr;
        // Unlike in HitCollider, a refusal here only skips the collider, so an obstacle beside the
        // start point does not end the shot.
        if (!TryTakeDamageAction ||
            !TryTakeDamageAction(transform, _damage, _knockBackForce, _isCritical, unit,
                                 collider->ClosestPoint(GetTransform().Position()), _weaponCharacteristics))
            continue;
        OnHit.Invoke();
        if (_ricochetCount > 0) ResetRicochetCooldown(&transform);
        TryApplyBoosters(engine::Ray(transform.Position(), engine::Vector3(0.0f)), unit, _isCritical);
        if (!_canPierce) TryRemove(false, &transform, -GetTransform().Forward(), false);
    }
}

void AreaProjectile::StartReturnToOwner() {
    // Lets colliders struck on the way out be struck once more on the way back.
    _hitTargets.clear();
    Projectile::StartReturnToOwner();
}

}  // namespace game
