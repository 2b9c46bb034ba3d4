/*
 * Links the skin's weapon reference, passing the skin's id and field name.
 */
#include "game/Data/Skins/BasePlayerData.h"

#include "game/Data/Weapons/BaseWeaponCharacteristics.h"

namespace game {

void BasePlayerData::LinkReferences(IDefinitionsProvider& definitions) {
    _weaponData.Link(definitions, Id(), "_weaponData");
}

}  // namespace game
