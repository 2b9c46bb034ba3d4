/*
 * Spawns extra projectiles when a weapon's projectile hits, either as a fan around the hit
 * direction or as an even ring. Each TrySpawn first runs its gates, then fixes the shot parameters
 * and the damage, and only then takes projectiles from the pool through the shared static core.
 * Every spawned projectile carries a generation one above that of the projectile that hit. The fan
 * decides through its activation tracker, the ring through a random roll against a chance the
 * owner's boosters can change.
 */
#include "game/Battle/Boosters/BoosterEffects/ProjectileBoosters/WeaponProjectileBoosters.h"

#include <utility>

#include "engine/math/Quaternions.h"
#include "engine/random/Random.h"
#include "engine/random/RandomGenerator.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Boosters/BoosterEffects/ModifyingParametersBoosters/OverrideParameterBooster.h"
#include "game/Battle/Boosters/ParamsModifiers/BoosterEffectsHolder.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/Units/Unit.h"
#include "game/Battle/Weapons/Weapon.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

namespace {

// Turns about the vertical axis only, so the direction keeps its length and its height component.
engine::Vector3 TurnAboutUp(const engine::Vector3& direction, float degrees) {
    return engine::AngleAxis(degrees, engine::Axis::Up) * direction;
}

}  // namespace

// Distance, search range and speeds fall back to the weapon's values, but ricochets do not:
// without an override the count is 0 and the type ReflectAngle, so shots from a weapon with 3
// ricochets get none. One speed override fills both the maximum and the current speed. The
// arguments are positional, and neighbours of the same type can be swapped without a compile
// error.
RangeWeaponParameters WeaponProjectileBoosterCore::GetOverrideWeaponParameters(
    const WeaponProjectileBoosterDataBase& data, const RangeWeaponParameters& weapon) {
    return RangeWeaponParameters(0, 0, data.OverrideProjectileDistance.Or(weapon.ProjectileDistance), false,
                                 data.OverrideRicochetCount.Or(0),
                                 data.OverrideRicochetSearchTargetRange.Or(weapon.RicochetSearchTargetRange),
                                 data.OverrideRicochetType.Or(ProjectileRicochetType::ReflectAngle),
                                 data.OverrideSpeed.Or(weapon.MaxSpeed), data.OverrideSpeed.Or(weapon.Speed),
                                 data.OverrideAoeRadius, true, data.CanPierce, RangeWeaponAttackType::Default,
                                 data.IgnoreRaycastOnProjectileSpawn,
                                 data.OverrideTrajectoryData.Value().Get());
}

// Works in place on `value`. If the owner's modifier is not a BoosterEffectsHolder of the unit
// kind, the value stays as the caller passed it.
void WeaponProjectileBoosterCore::Process(const WeaponProjectileBoosterDataBase& data, Unit& owner,
                                          EquipType slot, ParamType paramType, float& value) {
    IParamsModifier& modifier = owner.Parameters().ParamsModifier();
    const auto* holder = dynamic_cast<const BoosterEffectsHolder*>(&modifier);
    if (!holder || !holder->IsUnitKindHolder()) return;
    modifier.ProcessParamForEntityWithModifiableParams(&data, paramType, value, slot);
}

void WeaponProjectileBoosterCore::ProcessOverride(const WeaponProjectileBoosterDataBase& data, Unit& owner,
                                                  EquipType slot, float& value,
                                                  const RangeWeaponCharacteristic& weapon) {
    for (OverrideParameterBooster* booster :
         owner.Parameters().ParamsModifier().GetBoosters<OverrideParameterBooster>()) {
        const auto* parameter =
            dynamic_cast<const BoosterWithChanceParameter*>(booster->EffectData().Parameter.get());
        // The definition is matched by address, not by content, so an equal copy of it would not
        // be found. Parameters of another type give null in the cast and are passed over.
        if (!parameter || parameter->Projectile.Get() != &data) continue;
        booster->TryOverride(ParamType::ProjectileSpawnChance, &weapon, value, slot);
    }
}

void WeaponProjectileBoosterCore::SpawnVFX(const WeaponProjectileBoosterDataBase& data, ObjectPool& pool,
                                           const engine::Vector3& startPos, float startAngle) {
    // An empty template name means the definition has no spawn effect, and the pool is not asked.
    if (data.VfxOnSpawn.empty()) return;
    engine::Transform& effect = pool.Get<engine::Transform>(data.VfxOnSpawn);
    effect.SetPositionAndRotation(startPos, engine::AngleAxis(startAngle, engine::Axis::Up));
}

Projectile& WeaponProjectileBoosterCore::SpawnOne(
    ObjectPool& pool, const std::string& templateName, const engine::Vector3& startPos,
    const engine::Vector3& direction, Unit& owner, const RangeWeaponCharacteristic& r, bool isMain,
    float damage, bool isCritical, const Projectile::CheckFunc& takeDamage, std::function<float()> aoeDamage,
    EquipType slot, const RangeWeaponParameters& parameters, std::uint32_t generation) {
    Projectile& projectile = pool.Get<Projectile>(templateName, nullptr, nullptr, false);
    // The dot product is the squared length, so 1e-12 stands for a length of one millionth. Such a
    // vector gives no heading to look along, and the projectile gets the identity rotation
    // instead.
    const bool flat = glm::dot(direction, direction) < 1e-12f;
    projectile.GetTransform().SetPositionAndRotation(
        startPos, flat ? engine::Quaternion(1, 0, 0, 0) : engine::LookRotation(direction));
    // Comes after the placement, so the projectile already stands at its start position and
    // heading when it is initialised.
    projectile.Initialize(isMain, owner.Parameters(), r, nullptr, damage, isCritical, takeDamage, &owner,
                          std::move(aoeDamage), slot, parameters, generation);
    return projectile;
}

// The multiplier comes first and the modifiers work on its result: a hit of 100 with a modificator
// of 0.5 hands 50 to Process. Without a modificator the factor is 1.
float WeaponProjectileOnHitBooster::CalculateDamage(Unit& owner, EquipType slot, float damage) const {
    float value = damage * EffectData().DamageModificator.Or(1.0f);
    WeaponProjectileBoosterCore::Process(EffectData(), owner, slot, ParamType::Damage, value);
    return value;
}

bool WeaponProjectileOnHitBooster::ShouldApply(EquipType slot, const RangeWeaponCharacteristic& r) const {
    const WeaponProjectileOnHitBoosterData& data = EffectData();
    if (!CanApply()) return false;
    if (data.OnlyApplyToSource() && slot != SourceSlot()) return false;
    return data.ShouldApplyTo(r._weaponType);
}

void WeaponProjectileOnHitBooster::TrySpawn(Unit& owner, const RangeWeaponCharacteristic& r, ObjectPool& pool,
                                            const Projectile::CheckFunc& takeDamage, bool isMain,
                                            const engine::Vector3& startPos, const engine::Vector3& dir,
                                            float damage, bool isCritical, EquipType slot,
                                            Projectile& projectilePrototype,
                                            const RangeWeaponParameters& weaponParameters) {
    // The cheap checks stand before the tracker, so a hit from a wrong slot or weapon type never
    // reaches it.
    if (!ShouldApply(slot, r)) return;
    Weapon* weapon = owner.GetEquippedWeapon(slot);
    // A slot without a weapon reports a hit count of 0 to the tracker.
    const std::uint32_t hitCount = weapon ? weapon->TotalHitCount() : 0;
    if (!_activationTracker.CanActivate(&projectilePrototype, owner, r, isMain, slot, hitCount)) return;
    const WeaponProjectileOnHitBoosterData& data = EffectData();
    const RangeWeaponParameters parameters =
        WeaponProjectileBoosterCore::GetOverrideWeaponParameters(data, weaponParameters);
    const float spawnDamage = CalculateDamage(owner, slot, damage);

    const std::int32_t n = data.ProjectileCount;
    float step = 0;
    float startAngle = 0;
    // Three projectiles with an AccuracyAngle of 30 give a spread of 60 and a step of 30, so they
    // fly at -30, 0 and 30 degrees. A single projectile keeps step and angle at 0 and follows
    // `dir`; this branch also keeps n - 1 from being zero.
    if (n >= 2) {
        const float spread = 2 * data.AccuracyAngle;
        // On a full circle the first and last shot would coincide if the spread were divided by n
        // - 1. Dividing by n avoids that: four projectiles stand 90 degrees apart, from a random
        // start.
        if (engine::Approximately(360.0f, spread)) {
            step = spread / static_cast<float>(n);
            startAngle = engine::Random::Range(0.0f, 360.0f);
        } else {
            step = spread / static_cast<float>(n - 1);
            startAngle = -data.AccuracyAngle;
        }
    }
    const std::uint32_t generation = projectilePrototype.Generation() + 1;
    const std::string& name =
        data.Projectile.empty() ? projectilePrototype.GetObject().Name() : data.Projectile;
    // The closure below keeps these raw pointers, so the owner's parameters and the weapon data
    // must outlive its last call. Area damage is worked out when the closure is called, while
    // spawnDamage is already fixed here.
    UnitParameters* ownerParameters = &owner.Parameters();
    const RangeWeaponCharacteristic* weaponData = &r;
    for (std::int32_t i = 0; i < n; ++i) {
        const engine::Vector3 direction = TurnAboutUp(dir, startAngle + step * static_cast<float>(i));
        WeaponProjectileBoosterCore::SpawnOne(
            pool, name, startPos, direction, owner, r, isMain, spawnDamage, isCritical, takeDamage,
            [ownerParameters, weaponData, slot] { return ownerParameters->GetAoeDamage(weaponData, slot); },
            slot, parameters, generation);
    }
    WeaponProjectileBoosterCore::SpawnVFX(data, pool, startPos, startAngle);
    // Reached only by hits that passed every gate. Stop and OnScopeChanged unsubscribe the tracker
    // again.
    _activationTracker.TryTrack(projectilePrototype);
}

// Created at the first call and shared by all instances. The ring's start angle comes from
// engine::Random instead, so it draws nothing from this generator.
engine::RandomGenerator& WeaponProjectileWithChanceBooster::Random() {
    static engine::RandomGenerator generator;
    return generator;
}

bool WeaponProjectileWithChanceBooster::ShouldApply(EquipType slot,
                                                    const RangeWeaponCharacteristic& r) const {
    const WeaponProjectileWithChanceBoosterData& data = EffectData();
    if (!CanApply()) return false;
    if (data.ApplyAsRarityEffectToSourceOnly && slot != SourceSlot()) return false;
    return CheckWeapon(r);
}

bool WeaponProjectileWithChanceBooster::CheckWeapon(const RangeWeaponCharacteristic& r) const {
    const WeaponProjectileWithChanceBoosterData& data = EffectData();
    if (data.Weapons.empty()) return true;
    // Null entries are skipped, so a list holding nothing but nulls matches no weapon, unlike an
    // empty list.
    for (const auto& group : data.Weapons)
        if (group && group->ContainsWeapon(&r)) return true;
    return false;
}

// The order matters: the override effects receive the chance after the modifiers have changed it.
// The result is not clamped here.
float WeaponProjectileWithChanceBooster::GetChance(Unit& owner, EquipType slot,
                                                   const RangeWeaponCharacteristic& r) const {
    float chance = EffectData().Chance;
    WeaponProjectileBoosterCore::Process(EffectData(), owner, slot, ParamType::ProjectileSpawnChance, chance);
    WeaponProjectileBoosterCore::ProcessOverride(EffectData(), owner, slot, chance, r);
    return chance;
}

void WeaponProjectileWithChanceBooster::TrySpawn(Unit& owner, const RangeWeaponCharacteristic& r,
                                                 ObjectPool& pool, const Projectile::CheckFunc& takeDamage,
                                                 bool isMain, const engine::Vector3& startPos,
                                                 const engine::Vector3& dir, float damage, bool isCritical,
                                                 EquipType slot, Projectile& projectilePrototype,
                                                 const RangeWeaponParameters& weaponParameters) {
    (void)dir;
    if (!ShouldApply(slot, r)) return;
    // Drawn after the gate, so hits that cannot apply use up no random number. The comparison is
    // strict, and its negated form also rejects a chance that is not a number.
    const double x = Random().NextDouble();
    if (!(static_cast<double>(GetChance(owner, slot, r)) > x)) return;
    const WeaponProjectileWithChanceBoosterData& data = EffectData();
    const RangeWeaponParameters parameters =
        WeaponProjectileBoosterCore::GetOverrideWeaponParameters(data, weaponParameters);
    const float spawnDamage = damage * data.DamageModificator.Or(1.0f);
    const std::int32_t n = data.ProjectileCount;
    const float startAngle = n >= 2 ? engine::Random::Range(0.0f, 360.0f) : 0.0f;
    const std::uint32_t generation = projectilePrototype.Generation() + 1;
    std::function<float()> aoeDamage;
    // An enabled override fixes the area damage now, from the incoming damage and not from
    // spawnDamage: a hit of 100 with 0.4 gives 40 whatever DamageModificator says. Otherwise it is
    // computed at call time through the captured pointers, which must still be valid then.
    if (data.OverrideAoeDamageModifier.Enabled()) {
        const float value = damage * data.OverrideAoeDamageModifier.Value();
        aoeDamage = [value] { return value; };
    } else {
        UnitParameters* ownerParameters = &owner.Parameters();
        const RangeWeaponCharacteristic* weaponData = &r;
        aoeDamage = [ownerParameters, weaponData, slot] {
            return ownerParameters->GetAoeDamage(weaponData, slot);
        };
    }
    for (std::int32_t i = 0; i < n; ++i) {
        // With four projectiles and a start of 30 the angles are 30, 120, 210 and 300. The
        // division is never by zero, since the body runs only for n of at least 1.
        const float angle = startAngle + 360.0f / static_cast<float>(n) * static_cast<float>(i);
        WeaponProjectileBoosterCore::SpawnOne(
            pool, data.Projectile, startPos, TurnAboutUp(engine::Axis::Forward, angle), owner, r, isMain,
            spawnDamage, isCritical, takeDamage, aoeDamage, slot, parameters, generation);
    }
    WeaponProjectileBoosterCore::SpawnVFX(data, pool, startPos, startAngle);
}

}  // namespace game
