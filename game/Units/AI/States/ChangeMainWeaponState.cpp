/*
 * Equips the configured weapon data together with its animator override on entry, then returns the
 * next state.
 */
#include "game/Units/AI/States/ChangeMainWeaponState.h"

#include "game/Units/Enemies/Enemy.h"

namespace game {

FSMEntity* ChangeMainWeaponState::EnterAndGetNext(FSMEntity*) {
    _e.SetupMainWeapon(_d.WeaponCharacteristics.Get(), _d.AnimatorOverrideController);
    return FirstNext();
}

}  // namespace game
