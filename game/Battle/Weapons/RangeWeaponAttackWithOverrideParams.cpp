/*
 * Fires the inherited ranged shot with a skill's settings: the base class still aims and spawns,
 * while the overrides here supply the attack check, shot parameters and damage.
 */
#include "game/Battle/Weapons/RangeWeaponAttackWithOverrideParams.h"

#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/Units/Unit.h"
#include "game/Core/App/Definitions/InvalidCastException.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"

namespace game {

// The target is ignored, so a shot may go ahead without one; requiring an owner also meets what
// AimAt needs then.
bool RangeWeaponAttackWithOverrideParams::CheckCanAttackConditions(Unit* target) {
    (void)target;
    const Unit* shooter = Owner();
    return shooter && shooter->CanAttack();
}

engine::Task<void> RangeWeaponAttackWithOverrideParams::Attack(Unit* target) {
    if (CheckCanAttackConditions(target)) InstantiateProjectiles(AimAt(target), target);
    co_return;
}

RangeWeaponParameters RangeWeaponAttackWithOverrideParams::GetAttackParameters() {
    return _r.GetRangeParametersForSkill(EntityWithModifier, parameters, WeaponSlot());
}

float RangeWeaponAttackWithOverrideParams::GetDamage() {
    float damage = 0;
    // A failed lookup throws, so no shot leaves with the initial damage of 0.
    if (!parameters.TryGetDamage(OverrideDamage, &_r, EquipType::None, damage))
        throw InvalidCastException("The skill's ranged attack needs the player's parameters");
    return damage;
}

}  // namespace game
