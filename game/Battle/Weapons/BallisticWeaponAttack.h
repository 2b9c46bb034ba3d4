#pragma once

#include <string>

#include "engine/math/Math.h"
#include "game/Battle/Weapons/TargetingPoint.h"
#include "game/Battle/Weapons/WeaponAttackBehaviour.h"
#include "game/Data/Weapons/BallisticWeaponAttackType.h"
#include "game/Data/Weapons/WeaponParameters.h"

namespace engine {
class Transform;
}

namespace game {

class BallisticWeaponCharacteristic;
class BoosterEffectsApplier;

// Lobs shells on an arc at points on the ground: per shell a target, an impact point and a bullet, the
// shells perShootDelay apart in the background, so the weapon reloads at once. Shells deal the weapon's
// area damage only.
class BallisticWeaponAttack final : public WeaponAttackBehaviour {
public:
    BallisticWeaponAttack(UnitParameters& unitParameters, engine::Transform* grenadeLaunchPoint,
                          const BallisticWeaponCharacteristic& ch, Unit* ownerUnit, std::string source,
                          BoosterEffectsApplier* b, bool isMain, ObjectPool* pool, EquipType weaponSlot);

    void TryApplySkin(const WeaponSkinData& skin) override;
    // Starts the volley and returns at once.
    engine::Task<void> Attack(Unit* target) override;
    engine::Task<void> AttackWithoutDelay(Unit* target);

    // Throws ArgumentOutOfRangeException("attackType") for another value.
    Unit* GetTarget(BallisticWeaponAttackType attackType, Unit* target);
    Unit* GetRandomEnemyInRadius();
    static bool IsEnemyEliteOrBoss(Unit& unit);
    bool TryGetTargetPoint(Unit* target, engine::Vector3& point, const BallisticWeaponParameters& wp);

    const std::string& Bullet() const { return _bullet; }

private:
    const BallisticWeaponCharacteristic& _ch;
    BoosterEffectsApplier* _boosterEffects;
    engine::Transform* _grenadeLaunchPoint;
    std::string _bullet;
    // Targeting points blocked for reuse, until when (game time).
    TargetingPoint::Timings _targetingTimings;
};

}  // namespace game
