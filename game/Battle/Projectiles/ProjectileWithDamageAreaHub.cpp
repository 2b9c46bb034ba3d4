/*
 * Sets up a shot as its base class does, then passes a share of the shot's damage, its critical
 * flag and the configured radius and interval to the damage zone it carries.
 */
#include "game/Battle/Projectiles/ProjectileWithDamageAreaHub.h"

namespace game {

void ProjectileWithDamageAreaHub::Initialize(bool isMain, UnitParameters& p,
                                             const RangeWeaponCharacteristic& r, Unit* target, float damage,
                                             bool isCritical, CheckFunc tryTakeDamageAction, Unit* owner,
                                             std::function<float()> getAoeDamage, EquipType sourceSlot,
                                             const RangeWeaponParameters& parameters,
                                             std::uint32_t generation) {
    Projectile::Initialize(isMain, p, r, target, damage, isCritical, std::move(tryTakeDamageAction), owner,
                           std::move(getAoeDamage), sourceSlot, parameters, generation);
    // Runs after the base call because the values are read back through Damage() and IsCritical().
    // Damage 40 with a factor of 0.25 gives the zone 10. Without a hub the shot stays a plain
    // projectile.
    if (OverridableDamageAreaHub* hub = damageAreaHub.Get()) {
        hub->OverrideValuesWithAttackInterval(Damage() * config.PercentOfProjectileDamage, config.Radius,
                                              config.DamageTimeInterval);
        hub->SetCritical(IsCritical());
    }
}

}  // namespace game
