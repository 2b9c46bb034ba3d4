/*
 * Fires a skill's projectiles with range parameters worked out for the skill and a damage value
 * that replaces the weapon's own.
 */
#include "game/Units/Weapons/RangeWeaponAttackWithOverrideParams.h"

#include "game/Core/Definitions/InvalidCastException.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "game/Units/Players/PlayerParameters.h"
#include "game/Units/Unit.h"

namespace game {

bool RangeWeaponAttackWithOverrideParams::CheckCanAttackConditions(Unit* target) {
    (void)target;
    // Only the shooter decides: a missing owner or one that cannot attack blocks the shot,
    // whatever the target.
    const Unit* shooter = Owner();
    return shooter && shooter->CanAttack();
}

engine::Task<void> RangeWeaponAttackWithOverrideParams::Attack(Unit* target) {
    if (CheckCanAttackConditions(target)) InstantiateProjectiles(AimAt(target), target);
    // Nothing is awaited, so the projectiles are out when the task completes.
    co_return;
}

RangeWeaponParameters RangeWeaponAttackWithOverrideParams::GetAttackParameters() {
    return _r.GetRangeParametersForSkill(EntityWithModifier, parameters, WeaponSlot());
}

float RangeWeaponAttackWithOverrideParams::GetDamage() {
    // The damage overload used below belongs to the player's parameters, so other units'
    // parameters end in the exception.
    auto* player = dynamic_cast<PlayerParameters*>(&parameters);
    if (!player) throw InvalidCastException("The skill's ranged attack needs the player's parameters");
    return player->GetDamage(OverrideDamage, &_r, EquipType::None);
}

}  // namespace game
