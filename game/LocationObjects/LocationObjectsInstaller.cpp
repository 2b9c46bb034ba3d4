/*
 * Files the location object collider and the booster with the type registry as components that
 * scene objects can carry.
 */
#include "game/LocationObjects/LocationObjectsInstaller.h"

#include "game/LocationObjects/Booster.h"
#include "game/LocationObjects/LocationObjectCollider.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void LocationObjectsInstaller::RegisterLocationObjectsTypes(FeatureTypes& types) {
    types.Component<LocationObjectCollider>();
    types.Component<Booster>();
}

}  // namespace game
