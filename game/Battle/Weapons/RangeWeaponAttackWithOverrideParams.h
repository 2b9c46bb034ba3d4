#pragma once

#include "game/Battle/Weapons/RangeWeaponAttack.h"

namespace game {

class IEntityWithModifiableParameters;

// The ranged attack a projectile skill fires: its damage is the skill's own base damage under the
// player's damage modifiers, its projectile count follows the skill's modifiers, and it fires without a
// living target.
class RangeWeaponAttackWithOverrideParams final : public RangeWeaponAttack {
public:
    using RangeWeaponAttack::RangeWeaponAttack;

    float OverrideDamage = 0;
    const IEntityWithModifiableParameters* EntityWithModifier = nullptr;

    // Only the owner must be there and able to attack.
    bool CheckCanAttackConditions(Unit* target) override;
    engine::Task<void> Attack(Unit* target) override;
    RangeWeaponParameters GetAttackParameters() override;
    // Throws InvalidCastException when the parameters are not the player's.
    float GetDamage() override;
};

}  // namespace game
