/*
 * Fires a series of shots inside one awaited task, using the base class to aim and to create the
 * projectiles. The conditions for attacking are checked once at the start; after that, only the
 * owner's existence and health decide whether the burst goes on.
 */
#include "game/Battle/Weapons/BurstRangeWeaponAttack.h"

#include "engine/async/Delay.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/IPlayer.h"
#include "game/Battle/Units/Unit.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"

namespace game {

BurstRangeWeaponAttack::BurstRangeWeaponAttack(engine::Transform* projectileStartTr,
                                               UnitParameters& unitParameters,
                                               const BurstRangedWeaponCharacteristic& weapon, Unit* ownerUnit,
                                               std::string source,
                                               BoosterEffectsApplier* boosterEffectApplier, bool isMain,
                                               ObjectPool* pool, EquipType weaponSlot)
    : RangeWeaponAttack(projectileStartTr, unitParameters, weapon, ownerUnit, std::move(source),
                        boosterEffectApplier, isMain, pool, weaponSlot),
      _weapon(weapon) {}

engine::Task<void> BurstRangeWeaponAttack::Attack(Unit* target) {
    if (!CheckCanAttackConditions(target)) co_return;
    engine::Vector3 aim = AimAt(target);
    Unit* unit = Owner();
    // Taken once while the owner is known to exist; its destruction cancels whichever wait is
    // under way.
    const engine::CancellationToken token = unit->DestroyCancellationToken();
    for (std::int32_t i = 0; i < _weapon.shotsPerBurst; ++i) {
        // Looked up again because the owner may have vanished or died during the wait; a dead
        // shooter fires no further shots.
        unit = Owner();
        if (!unit || !unit->Health() || unit->Health()->Value() <= 0) co_return;
        // The player's bursts follow its target switches; other shooters keep their first aim.
        if (auto* player = dynamic_cast<IPlayer*>(unit); player && player->Target())
            aim = AimAt(player->Target());
        InstantiateProjectiles(aim, target);
        // With 3 shots and a delay of 0.2, they leave at 0, 0.2 and 0.4 seconds and the task
        // completes at 0.6.
        const bool waited = co_await engine::Delay(_weapon.inBurstDelay, engine::DelayType::Scaled, token)
                                .SuppressCancellationThrow();
        if (!waited) co_return;
    }
}

}  // namespace game
