#pragma once

#include <cstdint>

#include "game/Data/Booster/ModifyingParameters/ParamType.h"
#include "game/Data/Idle/Parts/EquipType.h"
#include "game/Data/Weapons/ProjectileRicochetType.h"
#include "game/Data/Weapons/RangeWeaponAttackType.h"

namespace game {

class BallisticWeaponCharacteristic;
class BaseWeaponCharacteristics;
class IEntityWithModifiableParameters;
class RangeWeaponCharacteristic;

// The values a weapon's shot is resolved from: a unit's parameters, each a weapon's own value through the
// unit's modifiers for the slot it sits in. The weapon data resolves its shot parameters through it; the
// units' parameters implement it. Main thread only.
class IWeaponParameterSource {
public:
    virtual ~IWeaponParameterSource() = default;

    virtual std::int32_t GetProjectileCount(const RangeWeaponCharacteristic* weapon, EquipType slot) = 0;
    virtual std::int32_t GetProjectileCount(const BallisticWeaponCharacteristic* weapon, EquipType slot) = 0;
    virtual float GetAccuracyAngle(const RangeWeaponCharacteristic* weapon, EquipType slot) = 0;
    virtual float GetProjectileDistance(const RangeWeaponCharacteristic* weapon, EquipType slot) = 0;
    virtual bool GetProjectileReturnToPlayer(const RangeWeaponCharacteristic* weapon, EquipType slot) = 0;
    virtual std::int32_t GetRicochetCount(const RangeWeaponCharacteristic* weapon, EquipType slot) = 0;
    virtual float GetSearchTargetRange(const BaseWeaponCharacteristics* weapon, EquipType slot,
                                       float baseRange) = 0;
    virtual ProjectileRicochetType GetRicochetType(const RangeWeaponCharacteristic* weapon,
                                                   EquipType slot) = 0;
    virtual float GetProjectileMaxSpeed(const RangeWeaponCharacteristic* weapon) = 0;
    virtual float GetProjectileSpeed(const RangeWeaponCharacteristic* weapon) = 0;
    virtual float GetAoeRadius(const BaseWeaponCharacteristics* weapon, EquipType slot) = 0;
    virtual bool GetCanPierce(const RangeWeaponCharacteristic* weapon, EquipType slot) = 0;
    virtual RangeWeaponAttackType GetRangeAttackType(const RangeWeaponCharacteristic* weapon,
                                                     EquipType slot) = 0;
    virtual std::int32_t GetKnockBackForce(const BaseWeaponCharacteristics* weapon) const = 0;
    // Truncated to a whole number.
    virtual std::int32_t GetSkillParam(const IEntityWithModifiableParameters* entity, ParamType type,
                                       std::int32_t baseValue, EquipType source) = 0;
};

}  // namespace game
