#pragma once

#include <cstdint>

#include "engine/math/Math.h"
#include "game/Battle/Boosters/BoosterEffects/ProjectileBoosters/ITriggerBoosterOnBulletHit.h"
#include "game/Battle/Boosters/BoosterEffects/ProjectileBoosters/ProjectileActivationTracker.h"
#include "game/Battle/Projectiles/Projectile.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"
#include "game/Data/Booster/ModifyingParameters/ParamType.h"
#include "game/Data/Booster/ProjectileBoosters/WeaponProjectileBoosterData.h"
#include "game/Data/Weapons/WeaponParameters.h"

namespace engine {
class Container;
class RandomGenerator;
}  // namespace engine

namespace game {

class ObjectPool;
class RangeWeaponCharacteristic;
class Unit;

// An effect that spawns projectiles at a range weapon's projectile hit.
class IWeaponProjectileBooster {
public:
    virtual ~IWeaponProjectileBooster() = default;
    virtual void TrySpawn(Unit& owner, const RangeWeaponCharacteristic& r, ObjectPool& pool,
                          const Projectile::CheckFunc& takeDamage, bool isMain,
                          const engine::Vector3& startPos, const engine::Vector3& dir, float damage,
                          bool isCritical, EquipType slot, Projectile& projectilePrototype,
                          const RangeWeaponParameters& weaponParameters) = 0;
    virtual game::ProjectileSpawnType ProjectileSpawnType() const = 0;
    virtual float SpawnDistanceMultiplier() const = 0;
};

// What the two projectile spawners share: the spawned shots' parameters, the owner's processing of the
// definition's own values, the spawn effect.
class WeaponProjectileBoosterCore {
public:
    // The spawned projectiles' shot: what the definition overrides, the weapon's values otherwise.
    static RangeWeaponParameters GetOverrideWeaponParameters(const WeaponProjectileBoosterDataBase& data,
                                                             const RangeWeaponParameters& weaponParameters);
    // The owner's modifiers aimed at this very definition (the player's or an enemy's holder only).
    static void Process(const WeaponProjectileBoosterDataBase& data, Unit& owner, EquipType slot,
                        ParamType paramType, float& value);
    // The first override effect of the owner naming this definition's chance replaces the value.
    static void ProcessOverride(const WeaponProjectileBoosterDataBase& data, Unit& owner, EquipType slot,
                                float& value, const RangeWeaponCharacteristic& weapon);
    // Takes the spawn effect from the pool at `startPos`, turned by `startAngle` about up.
    static void SpawnVFX(const WeaponProjectileBoosterDataBase& data, ObjectPool& pool,
                         const engine::Vector3& startPos, float startAngle);
    // Takes `templateName` from the pool, places it and initialises it as generation `generation`.
    static Projectile& SpawnOne(ObjectPool& pool, const std::string& templateName,
                                const engine::Vector3& startPos, const engine::Vector3& direction,
                                Unit& owner, const RangeWeaponCharacteristic& r, bool isMain, float damage,
                                bool isCritical, const Projectile::CheckFunc& takeDamage,
                                std::function<float()> aoeDamage, EquipType slot,
                                const RangeWeaponParameters& parameters, std::uint32_t generation);
};

template <class TData>
class WeaponProjectileBoosterBase : public TypedBoosterEffect<TData>,
                                    public IWeaponProjectileBooster,
                                    public TriggerBoosterOnBulletHit<TData> {
public:
    WeaponProjectileBoosterBase(const TData& data, ILocksResolver& locksResolver, engine::Container* resolver,
                                EquipType sourceSlot)
        : TypedBoosterEffect<TData>(data, locksResolver, sourceSlot), _resolver(resolver) {}

    game::ProjectileSpawnType ProjectileSpawnType() const override {
        return this->EffectData().ProjectileSpawnType;
    }
    float SpawnDistanceMultiplier() const override { return this->EffectData().SpawnDistanceMultiplier; }
    int TimeLeft() const override { return 0; }
    float NormalizedTime() const override { return 0; }
    void Activate(Unit*) override {}
    void Reactivate(Unit*, bool) override {}
    void Stop(Unit*) override {}
    // Final: the holder never ticks these (NeedsTick), so a kind cannot give its tick work to do.
    bool Tick(Unit*, float) final { return true; }
    bool NeedsTick() const final { return false; }
    void OnScopeChanged(Unit* unit, engine::Container& resolver) override {
        _resolver = &resolver;
        BoosterEffect::OnScopeChanged(unit, resolver);
    }

protected:
    engine::Container* Resolver() const { return _resolver; }

private:
    engine::Container* _resolver;
};

// On every Nth hit of the weapons it serves: a fan of projectiles around the spawn direction.
class WeaponProjectileOnHitBooster final
    : public WeaponProjectileBoosterBase<WeaponProjectileOnHitBoosterData> {
public:
    WeaponProjectileOnHitBooster(const WeaponProjectileOnHitBoosterData& data, ILocksResolver& locksResolver,
                                 engine::Container* resolver, EquipType sourceSlot)
        : WeaponProjectileBoosterBase(data, locksResolver, resolver, sourceSlot), _activationTracker(data) {}

    void TrySpawn(Unit& owner, const RangeWeaponCharacteristic& r, ObjectPool& pool,
                  const Projectile::CheckFunc& takeDamage, bool isMain, const engine::Vector3& startPos,
                  const engine::Vector3& dir, float damage, bool isCritical, EquipType slot,
                  Projectile& projectilePrototype, const RangeWeaponParameters& weaponParameters) override;
    void Stop(Unit*) override { _activationTracker.Unsubscribe(); }
    void OnScopeChanged(Unit* unit, engine::Container& resolver) override {
        _activationTracker.Unsubscribe();
        WeaponProjectileBoosterBase::OnScopeChanged(unit, resolver);
    }
    const ProjectileActivationTracker& ActivationTracker() const { return _activationTracker; }

private:
    bool ShouldApply(EquipType slot, const RangeWeaponCharacteristic& r) const;
    // The hit's damage x DamageModificator, through the owner's Damage modifiers of this definition.
    float CalculateDamage(Unit& owner, EquipType slot, float damage) const;

    ProjectileActivationTracker _activationTracker;
};

// With a chance on a projectile hit: an even ring of projectiles from world forward.
class WeaponProjectileWithChanceBooster final
    : public WeaponProjectileBoosterBase<WeaponProjectileWithChanceBoosterData> {
public:
    WeaponProjectileWithChanceBooster(const WeaponProjectileWithChanceBoosterData& data,
                                      ILocksResolver& locksResolver, engine::Container* resolver,
                                      EquipType sourceSlot)
        : WeaponProjectileBoosterBase(data, locksResolver, resolver, sourceSlot) {}

    void TrySpawn(Unit& owner, const RangeWeaponCharacteristic& r, ObjectPool& pool,
                  const Projectile::CheckFunc& takeDamage, bool isMain, const engine::Vector3& startPos,
                  const engine::Vector3& dir, float damage, bool isCritical, EquipType slot,
                  Projectile& projectilePrototype, const RangeWeaponParameters& weaponParameters) override;
    // Chance, through the owner's modifiers of this definition and its override effects.
    float GetChance(Unit& owner, EquipType slot, const RangeWeaponCharacteristic& r) const;

    // The class-wide generator of the rolls, seeded once from the engine's seed sequence.
    static engine::RandomGenerator& Random();

private:
    bool ShouldApply(EquipType slot, const RangeWeaponCharacteristic& r) const;
    // No weapon groups take every weapon.
    bool CheckWeapon(const RangeWeaponCharacteristic& r) const;
};

}  // namespace game
