#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/Math.h"
#include "engine/math/Ray.h"
#include "game/Battle/Projectiles/Projectile.h"
#include "game/Data/Booster/ProjectileBoosters/ProjectileBoosterInterfaces.h"
#include "game/Data/Idle/Parts/EquipType.h"
#include "game/Data/Weapons/WeaponParameters.h"

namespace engine {
class RandomGenerator;
}

namespace game {

class BaseWeaponCharacteristics;
class BoosterEffectsApplier;
class IParamsModifier;
class IWeaponBullet;
class Unit;

// The held effects a weapon hit sets off, for UnitParameters' ProcessWeaponBoosters and
// ProcessBoosterTriggeredOnBulletHit: the weapon and critical boosters, and the effects that spawn
// projectiles, grenades and areas at a bullet's hit. Main thread only.
class WeaponHitBoosters {
public:
    // Where a hit-spawned projectile starts and which way it heads (flat, at the target's height).
    struct Spawn {
        engine::Vector3 point{0.0f};
        engine::Vector3 direction{0.0f};
    };

    // Every weapon booster of `modifier` (its own roll each, the weapon's effect-chance factor x its
    // chance against it, greater or equal passing; main-weapon-only ones skipped off the main weapon),
    // then, on a critical hit, every target entry of every critical booster with 1 stack.
    static void ProcessHeldWeaponBoosters(const IParamsModifier& modifier,
                                          const BaseWeaponCharacteristics* weapon,
                                          BoosterEffectsApplier& applier, const engine::Vector3& position,
                                          Unit* target, bool isMain, bool isCritical,
                                          engine::RandomGenerator& random);

    // For every held effect that reacts to bullet hits and takes this one, in holder order: a grenade
    // ring for a ballistic weapon, a projectile volley for a range weapon's projectile with a hit check
    // and range parameters, an area where the hit has a ray. The owner's pool and applier are used.
    static void ProcessBoosterTriggeredOnBulletHit(
        const IParamsModifier& modifier, Unit& owner, const BaseWeaponCharacteristics* weapon, EquipType slot,
        IWeaponBullet& bullet, const engine::Vector3& targetPosition, float damage, bool isCritical,
        bool isMain, Unit* target, const std::optional<engine::Ray>& ray, const BulletDamageCheck* hitCheck,
        const WeaponParameters& weaponParameters, float critMultiplier);

    // The start of a volley from the hit ray and the target position; zero vectors without a ray.
    // Throws ArgumentOutOfRangeException for a spawn type outside the three.
    static Spawn GetProjectileSpawn(ProjectileSpawnType type, float spawnDistanceMultiplier,
                                    const std::optional<engine::Ray>& ray,
                                    const engine::Vector3& targetPosition);
};

}  // namespace game
