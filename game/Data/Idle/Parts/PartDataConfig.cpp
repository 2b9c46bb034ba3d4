#include "game/Data/Idle/Parts/PartDataConfig.h"

#include "game/Data/Weapons/BaseWeaponCharacteristics.h"

namespace game {

void WeaponPartDataConfig::LinkReferences(IDefinitionsProvider& definitions) {
    Weapon.Link(definitions, Id(), "Weapon");
}

}  // namespace game
