/*
 * Registers two component types: the proximity trigger, and the booster pickup that arms and
 * disarms it through its base class.
 */
#include "game/Battle/LocationObjects/LocationObjectsInstaller.h"

#include "game/Battle/LocationObjects/Booster.h"
#include "game/Battle/LocationObjects/LocationObjectCollider.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void LocationObjectsInstaller::RegisterLocationObjectsTypes(FeatureTypes& types) {
    types.Component<LocationObjectCollider>();
    types.Component<Booster>();
}

}  // namespace game
