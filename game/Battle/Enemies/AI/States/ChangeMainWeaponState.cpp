/*
 * Passes the record's weapon and animator overrides on in a single call, then moves on at once.
 */
#include "game/Battle/Enemies/AI/States/ChangeMainWeaponState.h"

#include "game/Battle/Enemies/Enemy.h"

namespace game {

FSMEntity* ChangeMainWeaponState::EnterAndGetNext(FSMEntity*) {
    _e.SetupMainWeapon(_d.WeaponCharacteristics.Get(), _d.AnimatorOverrideController);
    return FirstNext();
}

}  // namespace game
