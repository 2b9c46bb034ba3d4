#pragma once

#include "game/Battle/Weapons/RangeWeaponAttack.h"

namespace game {

class BurstRangedWeaponCharacteristic;

// A ranged shot repeated shotsPerBurst times, inBurstDelay apart (the wait also follows the last shot);
// each shot resolves its own parameters and critical decision. The weapon awaits the whole burst.
class BurstRangeWeaponAttack final : public RangeWeaponAttack {
public:
    BurstRangeWeaponAttack(engine::Transform* projectileStartTr, UnitParameters& parameters,
                           const BurstRangedWeaponCharacteristic& weapon, Unit* owner, std::string source,
                           BoosterEffectsApplier* boosterEffectApplier, bool isMain, ObjectPool* pool,
                           EquipType weaponSlot);

    engine::Task<void> Attack(Unit* target) override;

private:
    const BurstRangedWeaponCharacteristic& _weapon;
};

}  // namespace game
