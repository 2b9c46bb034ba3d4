/*
 * Bursts one ballistic hit into a ring of pooled shells. GetOverrideWeaponParameters merges the
 * definition with the weapon, and TrySpawn uses that one result both for aiming and for
 * initialising the shells, so the two agree. No state is kept between calls: the slot and
 * conditions are tested anew, and the bullet generation travels with the shells.
 */
#include "game/Battle/Boosters/BoosterEffects/ProjectileBoosters/BallisticProjectileWithChanceBooster.h"

#include "engine/math/Quaternions.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Projectiles/BallisticBullet.h"
#include "game/Battle/Units/IWeaponBullet.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/Units/Unit.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "game/Utils/BallisticsUtils.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

BallisticWeaponParameters BallisticProjectileWithChanceBooster::GetOverrideWeaponParameters(
    Unit& owner, const BallisticWeaponCharacteristic& weapon, EquipType slot) const {
    const BallisticProjectileWithChanceBoosterData& data = EffectData();
    // A radius set in the definition replaces the owner's radius for this weapon and slot; gravity
    // has no override and is the weapon's.
    const float radius =
        data.OverrideAoeRadius.Or([&] { return owner.Parameters().GetAoeRadius(&weapon, slot); });
    return BallisticWeaponParameters(data.ProjectileCount, data.OverrideVelocity.Or(weapon.velocity),
                                     weapon.gravity, data.InaccuracyModifier, radius, 0);
}

void BallisticProjectileWithChanceBooster::TrySpawn(Unit& owner, ObjectPool& pool,
                                                    const BallisticWeaponCharacteristic& weapon,
                                                    const IWeaponBullet& bullet,
                                                    BoosterEffectsApplier* applier,
                                                    const engine::Vector3& launchPoint, float damage,
                                                    bool isMain, bool isCritical, EquipType slot) {
    if (!CanApply() || slot != SourceSlot()) return;
    const BallisticProjectileWithChanceBoosterData& data = EffectData();
    const BallisticWeaponParameters parameters = GetOverrideWeaponParameters(owner, weapon, slot);
    const std::int32_t n = parameters.ProjectileCount;
    // A single shell heads along Forward; two or more get a random turn of the whole ring. With 4
    // shells and a start of 30 the angles are 30, 120, 210 and 300.
    const float startAngle = n >= 2 ? engine::Random::Range(0.0f, 360.0f) : 0.0f;
    // Must come before the division by n below.
    if (n < 1) return;
    const float shellDamage = data.DamageModificator.Or(1.0f) * damage;
    const float step = 360.0f / static_cast<float>(n);
    // One more than the bullet that burst, so that a generation limit can end a chain: with a
    // limit of 0 a bullet of generation 0 passes CanBulletTrigger and its shells, at 1, do not.
    // TrySpawn does not test the limit itself.
    const std::uint32_t generation = bullet.Generation() + 1;
    const float inaccuracy = parameters.InaccuracyModifier;
    for (std::int32_t i = 0; i < n; ++i) {
        const engine::Vector3 d =
            engine::AngleAxis(startAngle + step * static_cast<float>(i), engine::Axis::Up) *
            engine::Axis::Forward;
        const glm::vec2 u = engine::Random::InsideUnitCircle();
        // The disc's offset goes to x and to the height.
        const engine::Vector3 targetPoint = launchPoint + d * data.BulletsSpreadDistance +
                                            engine::Vector3(u.x * inaccuracy, u.y * inaccuracy, 0);
        const engine::Vector3 velocity = BallisticsUtils::LaunchVelocity(
            launchPoint, targetPoint, parameters.Velocity, parameters.Gravity);
        BallisticBullet& shell = pool.Get<BallisticBullet>(data.BallisticBullet);
        shell.Initialize(parameters, launchPoint, shellDamage, weapon, applier, targetPoint, velocity, &owner,
                         owner.Parameters(), isMain, isCritical, slot, generation);
    }
}

}  // namespace game
