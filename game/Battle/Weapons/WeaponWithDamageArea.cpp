/*
 * Extends the weapon's set-up to its damage-area hub. The base Initialize runs first, then the hub
 * receives the same definition, slot and owner, so both work from the same data. Without a hub,
 * only the base set-up takes place.
 */
#include "game/Battle/Weapons/WeaponWithDamageArea.h"

namespace game {

void WeaponWithDamageArea::Initialize(UnitParameters& parameters, const BaseWeaponCharacteristics* w,
                                      Unit* owner, IAnimatorForAttack* animator,
                                      ISoundPlayerForAttack* soundPlayer, std::string source,
                                      BoosterEffectsApplier* boosterEffectsApplier, ObjectPool* pool,
                                      EquipType weaponSlot) {
    Weapon::Initialize(parameters, w, owner, animator, soundPlayer, std::move(source), boosterEffectsApplier,
                       pool, weaponSlot);
    if (WeaponDamageAreaHub* hub = _damageAreaHub.Get()) hub->Initialize(w, weaponSlot, owner);
}

}  // namespace game
