/*
 * Turns a weapon hit into booster effects, in two independent passes over the boosters a modifier
 * holds. One pass rolls the weapon boosters and, on a critical hit, adds the critical ones,
 * handing their targets and definitions to the applier. The other offers the bullet to each hit
 * trigger and, by the trigger's concrete type, spawns grenades, projectiles or an area, with the
 * projectile start worked out from the hit ray. The class keeps no state: the random generator,
 * applier and pool all come from the caller or the owner.
 */
#include "game/Battle/Boosters/ParamsModifiers/WeaponHitBoosters.h"

#include "engine/core/Exceptions.h"
#include "engine/random/RandomGenerator.h"
#include "game/Battle/Boosters/BoosterEffects/ApplyingBoosters/SpawnBoosterApplyingAreaOnHitBooster.h"
#include "game/Battle/Boosters/BoosterEffects/ProjectileBoosters/BallisticProjectileWithChanceBooster.h"
#include "game/Battle/Boosters/BoosterEffects/ProjectileBoosters/ITriggerBoosterOnBulletHit.h"
#include "game/Battle/Boosters/BoosterEffects/ProjectileBoosters/WeaponMarkerBoosters.h"
#include "game/Battle/Boosters/BoosterEffects/ProjectileBoosters/WeaponProjectileBoosters.h"
#include "game/Battle/Units/IWeaponBullet.h"
#include "game/Battle/Units/Parameters/BoosterEffectsApplier.h"
#include "game/Battle/Units/Parameters/IParamsModifier.h"
#include "game/Battle/Units/Unit.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"

namespace game {

void WeaponHitBoosters::ProcessHeldWeaponBoosters(const IParamsModifier& modifier,
                                                  const BaseWeaponCharacteristics* weapon,
                                                  BoosterEffectsApplier& applier,
                                                  const engine::Vector3& position, Unit* target, bool isMain,
                                                  bool isCritical, engine::RandomGenerator& random) {
    // Without a weapon the factor is 1, so the booster's own chance alone decides.
    const float chanceModifier = weapon ? weapon->effectChanceModifier : 1.0f;
    for (WeaponBooster* booster : modifier.WeaponBoosters()) {
        const WeaponBoosterData& data = booster->EffectData();
        // Skipped ahead of the roll, so a skipped booster draws no number and leaves the random
        // sequence of the later ones unchanged.
        if (data.mustUseOnlyWithMainWeapon && !isMain) continue;
        const double x = random.NextDouble();
        // With a factor of 0.5 and a chance of 0.4 the product is 0.2: a roll of 0.15 applies the
        // booster, one of 0.3 does not.
        if (static_cast<double>(chanceModifier * booster->Chance()) >= x)
            applier.Process(data.target, position, target, data.targetVariable, data.booster,
                            booster->StackCount());
    }
    // Critical boosters take no roll and ignore isMain, so a critical hit off the main weapon sets
    // them off too.
    if (!isCritical) return;
    for (CriticalBooster* booster : modifier.CriticalBoosters()) {
        for (const BoostersForTargets& entry : booster->EffectData().boosters)
            applier.Process(entry.target, position, target, entry.targetVariable, entry.boosters, 1);
    }
}

WeaponHitBoosters::Spawn WeaponHitBoosters::GetProjectileSpawn(ProjectileSpawnType type,
                                                               float spawnDistanceMultiplier,
                                                               const std::optional<engine::Ray>& ray,
                                                               const engine::Vector3& t) {
    if (!ray) return {};
    const engine::Vector3& o = ray->origin;
    const engine::Vector3& d = ray->direction;
    switch (type) {
        case ProjectileSpawnType::InsideTarget:
            // Only the presence of a ray matters here; the heading is the fixed forward axis,
            // whatever the ray's direction.
            return {t, engine::Axis::Forward};
        case ProjectileSpawnType::OnHitPoint:
            // Half a direction vector on from the ray's origin, raised or lowered to the target:
            // origin (2, 1, 4), direction (0, 0, 1) and target height 3 give (2, 3, 4.5).
            return {{o.x + 0.5f * d.x, t.y, o.z + 0.5f * d.z}, {d.x, 0, d.z}};
        case ProjectileSpawnType::BehindTarget:
            // Runs along the flat line from the origin through the target: from x 0 to x 10, a
            // multiplier of 1 stops at the target and 1.5 reaches 15, behind it. The heading is
            // reversed, back against the ray.
            return {{o.x + (t.x - o.x) * spawnDistanceMultiplier, t.y,
                     o.z + (t.z - o.z) * spawnDistanceMultiplier},
                    {-d.x, 0, -d.z}};
        default:
            throw engine::ArgumentOutOfRangeException("ProjectileSpawnType");
    }
}

void WeaponHitBoosters::ProcessBoosterTriggeredOnBulletHit(
    const IParamsModifier& modifier, Unit& owner, const BaseWeaponCharacteristics* weapon, EquipType slot,
    IWeaponBullet& bullet, const engine::Vector3& targetPosition, float damage, bool isCritical, bool isMain,
    Unit* target, const std::optional<engine::Ray>& ray, const BulletDamageCheck* hitCheck,
    const WeaponParameters& weaponParameters, float critMultiplier) {
    (void)target;
    for (ITriggerBoosterOnBulletHit* trigger : modifier.GetBoosters<ITriggerBoosterOnBulletHit>()) {
        if (!trigger->CanBeTriggered(weapon, slot, bullet)) continue;
        // The casts are tried in order and the first that fits claims the trigger, even when it
        // then spawns nothing.
        if (auto* ballistic = dynamic_cast<BallisticProjectileWithChanceBooster*>(trigger)) {
            const auto* grenades = weapon ? weapon->SafeT<BallisticWeaponCharacteristic>() : nullptr;
            ObjectPool* pool = owner.Pool();
            if (grenades && pool)
                ballistic->TrySpawn(owner, *pool, *grenades, bullet, owner.BoosterEffectsApplier(),
                                    targetPosition, damage, isMain, isCritical, slot);
            continue;
        }
        if (auto* projectiles = dynamic_cast<IWeaponProjectileBooster*>(trigger)) {
            const auto* range = weapon ? weapon->SafeT<RangeWeaponCharacteristic>() : nullptr;
            auto* projectile = dynamic_cast<Projectile*>(&bullet);
            const auto* parameters = std::get_if<RangeWeaponParameters>(&weaponParameters);
            ObjectPool* pool = owner.Pool();
            // The hit check, range data and parameters are dereferenced below, so all must be
            // present; a missing one drops this trigger only, and the later ones still run.
            if (!range || !projectile || !hitCheck || !parameters || !pool) continue;
            const Spawn spawn =
                GetProjectileSpawn(projectiles->ProjectileSpawnType(), projectiles->SpawnDistanceMultiplier(),
                                   ray, targetPosition);
            projectiles->TrySpawn(owner, *range, *pool, *hitCheck, isMain, spawn.point, spawn.direction,
                                  damage, isCritical, slot, *projectile, *parameters);
            continue;
        }
        // The area is laid at height 0 under the target; the ray is only tested for presence.
        if (auto* area = dynamic_cast<SpawnBoosterApplyingAreaOnHitBooster*>(trigger); area && ray)
            area->SpawnArea(owner, {targetPosition.x, 0, targetPosition.z}, weapon, slot, damage,
                            critMultiplier, isCritical);
    }
}

}  // namespace game
