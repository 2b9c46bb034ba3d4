#include "game/Units/Projectiles/ProjectilesInstaller.h"

#include "game/Units/Projectiles/AreaProjectile.h"
#include "game/Units/Projectiles/BallisticBullet.h"
#include "game/Units/Projectiles/ChainLightingProjectile.h"
#include "game/Units/Projectiles/Projectile.h"
#include "game/Units/Projectiles/ProjectileScalerOverTime.h"
#include "game/Units/Projectiles/ProjectileWithDamageAreaHub.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void ProjectilesInstaller::RegisterProjectilesTypes(FeatureTypes& types) {
    types.Component<Projectile>();
    types.Component<BallisticBullet>();
    types.Component<AreaProjectile>();
    types.Component<ChainLightingProjectile>();
    types.Component<ProjectileWithDamageAreaHub>();
    types.Component<ProjectileScalerOverTime>();
}

}  // namespace game
