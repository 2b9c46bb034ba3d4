/*
 * Registers the damage area component types with the registry it is given, keeping no state of its
 * own; a new component type of this feature needs its own call here, along with its include.
 */
#include "game/DamageArea/DamageAreaInstaller.h"

#include "game/DamageArea/DamageArea.h"
#include "game/DamageArea/DamageAreaHub.h"
#include "game/DamageArea/OverridableDamageAreaHub.h"
#include "game/DamageArea/WeaponDamageAreaHub.h"
#include "game/DamageArea/WeaponDamageAreaWithHitCheck.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void DamageAreaInstaller::RegisterDamageAreaTypes(FeatureTypes& types) {
    types.Component<DamageArea>();
    types.Component<DamageAreaHub>();
    types.Component<OverridableDamageAreaHub>();
    types.Component<WeaponDamageAreaHub>();
    types.Component<WeaponDamageAreaWithHitCheck>();
}

}  // namespace game
