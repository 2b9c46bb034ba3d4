#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Math.h"
#include "game/Battle/Weapons/WeaponAttackBehaviour.h"
#include "game/Data/Weapons/WeaponParameters.h"

namespace engine {
class Transform;
}

namespace game {

class BoosterEffectsApplier;
class Projectile;
class RangeWeaponCharacteristic;

// A projectile weapon's shot: resolves the shot's parameters once, makes one critical decision for all
// its projectiles, and fires them in a fan, at several targets (multi-shot) or forward and back
// (back-shot). Each projectile hands its hits back through TryTakeDamage.
class RangeWeaponAttack : public WeaponAttackBehaviour {
public:
    RangeWeaponAttack(engine::Transform* projectileStartTr, UnitParameters& parameters,
                      const RangeWeaponCharacteristic& r, Unit* owner, std::string source,
                      BoosterEffectsApplier* boosterEffectApplier, bool isMain, ObjectPool* pool,
                      EquipType weaponSlot);

    void TryApplySkin(const WeaponSkinData& skin) override;
    // One shot; already complete when it returns.
    engine::Task<void> Attack(Unit* target) override;
    std::uint32_t GetTotalHitCount() const override { return _totalHitCount; }
    virtual RangeWeaponParameters GetAttackParameters();
    virtual float GetDamage();
    float GetAoeDamage() { return GetParameter(ParamType::AoeDamage); }

    // Resolves and fires one shot at `targetHitPos`.
    void InstantiateProjectiles(const engine::Vector3& targetHitPos, Unit* target);
    using WeaponAttackBehaviour::TryTakeDamage;
    // The hit callback of this attack's projectiles: the unit on `target` or its parents takes the hit
    // (with the weapon's throw when it has one).
    bool TryTakeDamage(engine::Transform& target, float damage, std::int32_t knockBackForce, bool critical,
                       Unit*& u, const engine::Vector3& impactPoint, const BaseWeaponCharacteristics* weapon);
    void OnProjectileHit() { ++_totalHitCount; }

    const std::string& BaseProjectile() const { return _baseProjectile; }
    const std::string& CritProjectile() const { return _critProjectile; }

protected:
    void Shoot(const RangeWeaponParameters& info, float damage, bool critical, Unit* target,
               const engine::Vector3& aim, std::int32_t overrideProjectileCount);
    void MultiShoot(const RangeWeaponParameters& info, float damage, bool critical, Unit* target,
                    const engine::Vector3& aim);
    void BackShot(const RangeWeaponParameters& info, float damage, bool critical, Unit* target,
                  const engine::Vector3& aim);
    void SpawnProjectile(const engine::Vector3& from, const engine::Quaternion& rotation, Unit* target,
                         const RangeWeaponParameters& info, bool critical, float damage);
    // The aim point of a shot at `target` (ahead of the owner without one).
    engine::Vector3 AimAt(Unit* target);

    const RangeWeaponCharacteristic& _r;
    BoosterEffectsApplier* _boosterEffectsApplier;
    engine::Transform* _projectileStartTr;
    std::string _baseProjectile;
    std::string _critProjectile;
    std::uint32_t _totalHitCount = 0;
};

}  // namespace game
