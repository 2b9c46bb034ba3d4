/*
 * Lists the projectile components with the type registry it is handed, keeping no state of its
 * own.
 */
#include "game/Battle/Weapons/Projectiles/ProjectilesInstaller.h"

#include "game/Battle/Weapons/Projectiles/AreaProjectile.h"
#include "game/Battle/Weapons/Projectiles/BallisticBullet.h"
#include "game/Battle/Weapons/Projectiles/ChainLightingProjectile.h"
#include "game/Battle/Weapons/Projectiles/Projectile.h"
#include "game/Battle/Weapons/Projectiles/ProjectileScalerOverTime.h"
#include "game/Battle/Weapons/Projectiles/ProjectileWithDamageAreaHub.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

// Each class is passed as a template argument, so a new projectile component needs both its
// include and a line here.
void ProjectilesInstaller::RegisterProjectilesTypes(FeatureTypes& types) {
    types.Component<Projectile>();
    types.Component<BallisticBullet>();
    types.Component<AreaProjectile>();
    types.Component<ChainLightingProjectile>();
    types.Component<ProjectileWithDamageAreaHub>();
    types.Component<ProjectileScalerOverTime>();
}

}  // namespace game
