#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/IDisposable.h"
#include "engine/math/Math.h"
#include "engine/math/Ray.h"
#include "game/Battle/Units/IWeaponBullet.h"
#include "game/Data/Booster/ModifyingParameters/ParamType.h"
#include "game/Data/Idle/Parts/EquipType.h"
#include "game/Data/Weapons/IWeaponParameterSource.h"
#include "game/Data/Weapons/ProjectileRicochetType.h"
#include "game/Data/Weapons/RangeWeaponAttackType.h"
#include "game/Data/Weapons/WeaponParameters.h"
#include "game/Utils/BallisticsSettings.h"
#include "game/Utils/Event.h"

namespace engine {
class RandomGenerator;
}

namespace game {

class BallisticWeaponCharacteristic;
class BaseWeaponCharacteristics;
class BoosterEffectsApplier;
class IEntityWithModifiableParameters;
class IParamsModifier;
class RangeWeaponCharacteristic;
class SprayWeaponCharacteristic;
class Unit;
struct UnitCharacteristics;

// The parameters of one unit: its configured values with its modifiers folded in (IParamsModifier, its
// booster holder), cached until the holder reports a change of that parameter type. Scalar values are
// cached by type, weapon values by type and equipment slot. A weapon of null means no weapon. Main thread.
class UnitParameters : public engine::IDisposable, public IWeaponParameterSource {
public:
    UnitParameters(const UnitCharacteristics& characteristics, const BaseWeaponCharacteristics* mainWeapon,
                   IParamsModifier& paramsModifier);
    ~UnitParameters() override;
    UnitParameters(const UnitParameters&) = delete;
    UnitParameters& operator=(const UnitParameters&) = delete;

    // Stops listening to the modifier source.
    void Dispose() override;
    // As new over the same characteristics and modifier source: `mainWeapon`, nothing cached, listening
    // to the source again (after a Dispose). Kept storage serves on.
    void Reset(const BaseWeaponCharacteristics* mainWeapon);

    IParamsModifier& ParamsModifier() const { return _paramsModifier; }
    const UnitCharacteristics& Characteristics() const { return _characteristics; }
    const BaseWeaponCharacteristics* MainWeaponCharacteristics() const { return _mainWeapon; }
    // Sets the main weapon and empties both caches.
    void UpdateMainWeapon(const BaseWeaponCharacteristics* weapon);
    void ClearCache();
    // Drops the cached values of `type` (Damage also drops AoeDamage).
    void RemoveFromCache(ParamType type);

    float MoveSpeed();
    float RotationSpeed();
    virtual float MaxHealth();
    virtual float ExpModifier();
    virtual float ExpModifierPerWave();
    virtual float CoinModifier();
    virtual float CoinModifierPerWave();
    virtual float HpRegen();
    virtual std::int32_t GetAvailableEnergy();
    virtual std::int32_t GetEquippedEnergy();
    virtual float LevelScrollingSpeedModifier();
    float DamageReduceDelimiter();
    // Truncated to a whole number.
    float Armor();
    float PickUpRadius();
    // An enemy's move speed while speeding up on attack and in bursts; 0 for other units.
    float AttackSpeedUpSpeed();
    float MoveSpeedInBurst();
    float DamageForExplosion() const;
    const game::BallisticsSettings& BallisticsSettings() const;
    bool DontExplodeAfterDeath() const;

    virtual float GetDamage(const BaseWeaponCharacteristics* weapon, EquipType slot);
    virtual float GetAttackSpeed(const BaseWeaponCharacteristics* weapon, EquipType slot);
    virtual float GetSprayAps(const SprayWeaponCharacteristic* weapon, EquipType slot);
    virtual float GetCriticalChance(const BaseWeaponCharacteristics* weapon, EquipType slot);
    // At least 1.
    virtual float GetCriticalHitMultiplier(const BaseWeaponCharacteristics* weapon, EquipType slot);
    float GetReviveHpPercent(float share);
    float GetAccuracyAngle(const RangeWeaponCharacteristic* weapon, EquipType slot) override;
    // The damage times the folded area-damage percent, / 100.
    float GetAoeDamage(const BaseWeaponCharacteristics* weapon, EquipType slot);
    float GetAoeRadius(const BaseWeaponCharacteristics* weapon, EquipType slot) override;
    float GetDamageDistance(const BaseWeaponCharacteristics* weapon, EquipType slot);
    float GetAttackDistance(const BaseWeaponCharacteristics* weapon, EquipType slot);
    float GetSprayLength(const SprayWeaponCharacteristic* weapon, EquipType slot);
    float GetProjectileSpeed(const RangeWeaponCharacteristic* weapon) override;
    float GetProjectileMaxSpeed(const RangeWeaponCharacteristic* weapon) override;
    float GetProjectileAcceleration(const RangeWeaponCharacteristic* weapon);
    std::int32_t GetProjectileCount(const RangeWeaponCharacteristic* weapon, EquipType slot) override;
    std::int32_t GetProjectileCount(const BallisticWeaponCharacteristic* weapon, EquipType slot) override;
    float GetProjectileDistance(const RangeWeaponCharacteristic* weapon, EquipType slot) override;
    std::int32_t GetRicochetCount(const RangeWeaponCharacteristic* weapon, EquipType slot) override;
    float GetSearchTargetRange(const BaseWeaponCharacteristics* weapon, EquipType slot,
                               float baseRange) override;
    // 0 for a weapon that is not ballistic.
    float GetBallisticPerShootDelay(const BaseWeaponCharacteristics* weapon, EquipType slot);
    bool GetProjectileReturnToPlayer(const RangeWeaponCharacteristic* weapon, EquipType slot) override;
    ProjectileRicochetType GetRicochetType(const RangeWeaponCharacteristic* weapon, EquipType slot) override;
    RangeWeaponAttackType GetRangeAttackType(const RangeWeaponCharacteristic* weapon,
                                             EquipType slot) override;
    bool GetCanPierce(const RangeWeaponCharacteristic* weapon, EquipType slot) override;
    std::int32_t GetKnockBackForce(const BaseWeaponCharacteristics* weapon) const override;
    float GetAttackAdditionalDistance(const RangeWeaponCharacteristic* weapon) const;
    // The damage minus the armour, through the received-damage modifiers; never below 0.
    float GetReceivedDamage(float damage);
    // At least 0.
    float GetSkillCooldown(const IEntityWithModifiableParameters* entity, float baseValue, EquipType source);
    float GetSkillDuration(const IEntityWithModifiableParameters* entity, float baseValue, EquipType source);
    float GetSkillValue(const IEntityWithModifiableParameters* entity, float baseValue, EquipType source);
    float GetSkillParam(const IEntityWithModifiableParameters* entity, ParamType type, float baseValue,
                        EquipType source);
    // Truncated to a whole number.
    std::int32_t GetSkillParam(const IEntityWithModifiableParameters* entity, ParamType type,
                               std::int32_t baseValue, EquipType source) override;
    void GetSpiralProjectileRadiusIncreaseDelta(const IEntityWithModifiableParameters* entity, float& value,
                                                EquipType source);
    void ProcessDamageByTag(std::string_view enemyTag, float& damage, EquipType source);
    // Converted, forwarded and truncated.
    void ProcessDamageByTag(std::string_view enemyTag, std::int32_t& damage, EquipType source);
    virtual float GetBaseHealth();
    // A skill's own damage folded with the modifiers of the player's kind: false, leaving `damage`, for the
    // parameters of other kinds.
    virtual bool TryGetDamage(float baseDamage, const BaseWeaponCharacteristics* weapon, EquipType slot,
                              float& damage) {
        (void)baseDamage, (void)weapon, (void)slot, (void)damage;
        return false;
    }
    // The summed damage per second of the equipped weapons: false, leaving `value`, for the parameters of
    // kinds without equipment.
    virtual bool TryGetCumulativeDamage(float& value) {
        (void)value;
        return false;
    }

    // After a landed hit of any weapon: the weapon's own chance table (one roll; on success that many
    // weighted picks, every entry of a pick applied with 1 stack), then the held weapon boosters and,
    // on a critical hit, the critical boosters. Rolls draw from the generator all parameters share.
    void ProcessWeaponBoosters(const BaseWeaponCharacteristics* weapon, BoosterEffectsApplier& applier,
                               const engine::Vector3& position, Unit* target, bool isMain, bool isCritical);
    // After a projectile's hit or a shell's explosion: the held effects that react to bullet hits.
    // `hitCheck` may be null.
    void ProcessBoosterTriggeredOnBulletHit(Unit& owner, const BaseWeaponCharacteristics* weapon,
                                            EquipType slot, IWeaponBullet& bullet,
                                            const engine::Vector3& targetPosition, float damage,
                                            bool isCritical, bool isMain, Unit* target,
                                            const std::optional<engine::Ray>& ray,
                                            const BulletDamageCheck* hitCheck,
                                            const WeaponParameters& weaponParameters, float critMultiplier);
    // The generator every unit's parameters draw the hit rolls from (seeded from the engine's seed
    // sequence, so tests that set the engine's state repeat the rolls). Each run seeds it again at its
    // start (SeedSharedRandom), so a run's rolls do not depend on what earlier runs drew.
    static engine::RandomGenerator& SharedRandom();
    static void SeedSharedRandom(std::uint64_t seed);
    // The weapon's own chance table alone, drawing from `random`.
    static void ProcessWeaponChanceTable(const BaseWeaponCharacteristics& weapon,
                                         BoosterEffectsApplier& applier, const engine::Vector3& position,
                                         Unit* target, engine::RandomGenerator& random);

protected:
    // Runs the folding of the modifier source for `weapon` (isMain when it is the main weapon) and `slot`.
    float Fold(ParamType type, float value, const BaseWeaponCharacteristics* weapon, EquipType slot);
    // Fold with the main weapon, isMain and no slot.
    float FoldScalar(ParamType type, float value);
    // The scalar cache: the stored value of `type`, or the result of `compute`, stored.
    template <class F>
    float Scalar(ParamType type, F&& compute) {
        const auto index = static_cast<std::size_t>(type);
        if ((_scalarMask >> index) & 1u) return _scalar[index];
        const float value = compute();
        _scalar[index] = value;
        _scalarMask |= std::uint64_t{1} << index;
        return value;
    }
    // The weapon cache, keyed by type and slot (a slot outside the equipment is not cached).
    template <class F>
    float PerSlot(ParamType type, EquipType slot, F&& compute) {
        const int slotIndex = SlotIndex(slot);
        const auto index = static_cast<std::size_t>(type);
        if (slotIndex >= 0 && ((_weaponMask[index] >> slotIndex) & 1u)) return _weapon[index][slotIndex];
        const float value = compute();
        if (slotIndex >= 0) {
            _weapon[index][slotIndex] = value;
            _weaponMask[index] |= std::uint32_t{1} << slotIndex;
        }
        return value;
    }
    // The three stages of skill values: the folding, the additional effects, the entity's modifiers.
    float ThreeStages(const IEntityWithModifiableParameters* entity, ParamType type, float value,
                      EquipType source);

private:
    static constexpr int kSlotCount = 17;
    // -1 to 14 by their values, PetAD last; -1 for a value outside the equipment.
    static int SlotIndex(EquipType slot);
    // Fold, then let an override effect replace the value.
    float FoldWithOverrides(ParamType type, float value, const BaseWeaponCharacteristics* weapon,
                            EquipType slot);

    const UnitCharacteristics& _characteristics;
    IParamsModifier& _paramsModifier;
    const BaseWeaponCharacteristics* _mainWeapon;
    std::array<float, ParamTypeCount> _scalar{};
    std::uint64_t _scalarMask = 0;
    std::array<std::array<float, kSlotCount>, ParamTypeCount> _weapon{};
    std::array<std::uint32_t, ParamTypeCount> _weaponMask{};
    Event<ParamType>::Subscription _subscription;
};

}  // namespace game
