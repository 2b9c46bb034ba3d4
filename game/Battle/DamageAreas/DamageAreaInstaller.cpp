/*
 * Registers the damage area and the four hub variants that use such areas as component types. A
 * new hub component that scenes or templates should be able to create would need its own line
 * here.
 */
#include "game/Battle/DamageAreas/DamageAreaInstaller.h"

#include "game/Battle/DamageAreas/DamageArea.h"
#include "game/Battle/DamageAreas/DamageAreaHub.h"
#include "game/Battle/DamageAreas/OverridableDamageAreaHub.h"
#include "game/Battle/DamageAreas/WeaponDamageAreaHub.h"
#include "game/Battle/DamageAreas/WeaponDamageAreaWithHitCheck.h"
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
