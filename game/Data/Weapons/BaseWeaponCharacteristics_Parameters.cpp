// The shot parameters of the weapon data, resolved through a unit's parameter source.
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "game/Data/Weapons/IWeaponParameterSource.h"

namespace game {

// The arguments are positional, and maximum speed comes before speed; both are floats, so swapping
// them would still compile. The pierce, ricochet and distance values go through the source with
// the slot, the two speeds without it, while raycastAlwaysTarget and the trajectory come straight
// from the data. The radius is wrapped in an Optional that is always set, so a radius of 0 still
// counts as a value.
RangeWeaponParameters RangeWeaponCharacteristic::GetRangeParameters(IWeaponParameterSource& p,
                                                                    EquipType slot) const {
    return RangeWeaponParameters(
        p.GetProjectileCount(this, slot), p.GetAccuracyAngle(this, slot), p.GetProjectileDistance(this, slot),
        p.GetProjectileReturnToPlayer(this, slot), p.GetRicochetCount(this, slot),
        p.GetSearchTargetRange(this, slot, RicochetSearchTargetRange), p.GetRicochetType(this, slot),
        p.GetProjectileMaxSpeed(this), p.GetProjectileSpeed(this),
        Optional<float>(p.GetAoeRadius(this, slot)), raycastAlwaysTarget, p.GetCanPierce(this, slot),
        p.GetRangeAttackType(this, slot), false, trajectoryData.Get());
}

RangeWeaponParameters RangeWeaponCharacteristic::GetRangeParametersForSkill(
    const IEntityWithModifiableParameters* entity, IWeaponParameterSource& p, EquipType slot) const {
    RangeWeaponParameters parameters = GetRangeParameters(p, slot);
    // Starts again from the weapon's own count, not the one just resolved. With _projectileCount 3
    // and a slot result of 5, the 5 is dropped and 3 is passed in as the base value.
    parameters.ProjectileCount = p.GetSkillParam(entity, ParamType::ProjectileCount, _projectileCount, slot);
    return parameters;
}

// Lets callers that hold only the base type get the ranged values; burst weapons inherit it.
WeaponParameters RangeWeaponCharacteristic::GetRelevantParameters(IWeaponParameterSource& p,
                                                                  EquipType slot) const {
    return GetRangeParameters(p, slot);
}

WeaponParameters RangeWeaponCharacteristic::GetRelevantParametersForSkill(
    const IEntityWithModifiableParameters* entity, IWeaponParameterSource& p, EquipType slot) const {
    return GetRangeParametersForSkill(entity, p, slot);
}

// Projectile count, area radius and knockback go through the source; velocity, gravity and scatter
// are the authored values, untouched by it.
BallisticWeaponParameters BallisticWeaponCharacteristic::GetBallisticParameters(IWeaponParameterSource& p,
                                                                                EquipType slot) const {
    return BallisticWeaponParameters(p.GetProjectileCount(this, slot), velocity, gravity, accuracyVar,
                                     p.GetAoeRadius(this, slot), p.GetKnockBackForce(this));
}

WeaponParameters BallisticWeaponCharacteristic::GetRelevantParameters(IWeaponParameterSource& p,
                                                                      EquipType slot) const {
    return GetBallisticParameters(p, slot);
}

}  // namespace game
