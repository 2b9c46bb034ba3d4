/*
 * Registers Projectile as a component type with the registry the caller passes in.
 */
#include "game/Units/Projectiles/ProjectilesInstaller.h"

#include "game/Units/Projectiles/Projectile.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void ProjectilesInstaller::RegisterProjectilesTypes(FeatureTypes& types) {
    types.Component<Projectile>();
}

}  // namespace game
