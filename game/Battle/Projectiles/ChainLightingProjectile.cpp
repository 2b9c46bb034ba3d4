/*
 * Steers a shot that leaps between units by aiming the base class's flight at a living one.
 * Initialize settles the first target, AutoRotateTowardsTarget re-aims before each move, and hits
 * go through the base class's ricochet code, whose unique modes fill the _previousHits set that
 * the search here excludes. Some of these calls can end in ReturnToPool, so the flight state must
 * be checked afterwards.
 */
#include "game/Battle/Projectiles/ChainLightingProjectile.h"

#include "game/Battle/Projectiles/ProjectileMovement.h"
#include "game/Battle/Projectiles/ProjectileTargetSelector.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/Unit.h"

namespace game {

void ChainLightingProjectile::Initialize(bool isMain, UnitParameters& p, const RangeWeaponCharacteristic& r,
                                         Unit* target, float damage, bool isCritical,
                                         CheckFunc tryTakeDamageAction, Unit* owner,
                                         std::function<float()> getAoeDamage, EquipType sourceSlot,
                                         const RangeWeaponParameters& parameters, std::uint32_t generation) {
    Projectile::Initialize(isMain, p, r, target, damage, isCritical, std::move(tryTakeDamageAction), owner,
                           std::move(getAoeDamage), sourceSlot, parameters, generation);
    // The base call's spawn check may already have hit a unit and sent the projectile back to the
    // pool; aiming it then would touch a released object.
    if (!Initialized()) return;
    if (TryGetTarget()) {
        TurnTowards(*Target());
    } else {
        ReturnToPool();
    }
}

bool ChainLightingProjectile::TryGetTarget() {
    Unit* target = _target.Get();
    if (target && target->Health() && target->Health()->Value() > 0) return true;
    Unit* owner = _owner.Get();
    Unit* next =
        owner ? ProjectileTargetSelector::TryGetClosestEnemy(*owner, _boosterEffectsApplier, nullptr,
                                                             _ricochetSearchTargetRange, &_previousHits)
              : nullptr;
    // A failed search also empties _target, so a dead unit is not kept.
    _target = engine::Ref<Unit>(next);
    return next != nullptr;
}

void ChainLightingProjectile::AutoRotateTowardsTarget() {
    if (!_target.Get() || !TryGetTarget()) {
        ReturnToPool();
        return;
    }
    TurnTowards(*Target());
}

void ChainLightingProjectile::TryRemove(bool ignoreRicochet, engine::Transform* hitTransform,
                                        const engine::Vector3& normal, bool unitHit) {
    // With jumps left, running out of distance does not end the chain; running out of time does, so a
    // spent chain never stays in the scene without moving.
    if (ignoreRicochet && CanRicochet()) {
        // FixedUpdate passes ignoreRicochet as true when movement stops, so this branch decides
        // whether the chain waits for another target.
        if (_movement->LifeTimeOver()) ReturnToPool();
        return;
    }
    Projectile::TryRemove(ignoreRicochet, hitTransform, normal, unitHit);
}

void ChainLightingProjectile::TryApplyBoosters(const engine::Ray&, Unit*, bool) {}

void ChainLightingProjectile::TryDoAOEDamage(engine::Transform*) {}

}  // namespace game
