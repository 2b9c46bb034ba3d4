/*
 * Decides whether a bullet hit may set off an effect, from the bullet's generation, the slot and
 * the weapon's kind.
 */
#include "game/Battle/Boosters/BoosterEffects/ProjectileBoosters/ITriggerBoosterOnBulletHit.h"

#include "game/Battle/Units/IWeaponBullet.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"

namespace game {

// `data` must not be null, which CanBeTriggered ensures by throwing first. A null weapon is
// filtered as WeaponType::None.
bool CanBulletTrigger(const BoosterEffect& effect, const ITriggerBoosterOnBulletHitData* data,
                      const IEquipmentBoosterData* equipment, const BaseWeaponCharacteristics* weapon,
                      EquipType slot, const IWeaponBullet& bullet) {
    bool result = true;
    if (data->MaxBulletGeneration().Enabled())
        result = data->MaxBulletGeneration().Value() >= bullet.Generation();
    if (!equipment) return result;
    if (slot != effect.SourceSlot() && equipment->OnlyApplyToSource()) return false;
    return result && equipment->ShouldApplyTo(weapon ? weapon->_weaponType : WeaponType::None);
}

}  // namespace game
