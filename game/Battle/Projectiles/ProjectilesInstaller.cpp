/*
 * Registers the projectile component types with the game's feature types, one call per concrete
 * class.
 */
#include "game/Battle/Projectiles/ProjectilesInstaller.h"

#include "game/Battle/Projectiles/AreaProjectile.h"
#include "game/Battle/Projectiles/BallisticBullet.h"
#include "game/Battle/Projectiles/ChainLightingProjectile.h"
#include "game/Battle/Projectiles/Projectile.h"
#include "game/Battle/Projectiles/ProjectileScalerOverTime.h"
#include "game/Battle/Projectiles/ProjectileWithDamageAreaHub.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void ProjectilesInstaller::RegisterProjectilesTypes(FeatureTypes& types) {
    types.Component<Projectile>();
    types.Component<BallisticBullet>();
    types.Component<AreaProjectile>();
    types.Component<ChainLightingProjectile>();
    // Derived classes have their own entries beside Projectile, since each call names a single
    // type.
    types.Component<ProjectileWithDamageAreaHub>();
    // Not a projectile itself but a component that works beside an AreaProjectile.
    types.Component<ProjectileScalerOverTime>();
}

}  // namespace game
