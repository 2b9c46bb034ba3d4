#pragma once

#include "engine/math/Math.h"
#include "game/Battle/Boosters/BoosterEffects/ProjectileBoosters/ITriggerBoosterOnBulletHit.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"
#include "game/Data/Booster/ProjectileBoosters/WeaponProjectileBoosterData.h"
#include "game/Data/Weapons/WeaponParameters.h"

namespace game {

class BallisticWeaponCharacteristic;
class BoosterEffectsApplier;
class IWeaponBullet;
class ObjectPool;
class Unit;

// Where a grenade of its source slot bursts: an even ring of grenades launched from there, landing
// BulletsSpreadDistance away (no chance roll).
class BallisticProjectileWithChanceBooster final
    : public TypedBoosterEffect<BallisticProjectileWithChanceBoosterData>,
      public TriggerBoosterOnBulletHit<BallisticProjectileWithChanceBoosterData> {
public:
    BallisticProjectileWithChanceBooster(const BallisticProjectileWithChanceBoosterData& data,
                                         ILocksResolver& locksResolver, EquipType sourceSlot)
        : TypedBoosterEffect(data, locksResolver, sourceSlot) {}

    // The grenades' shot: the definition's count, velocity, inaccuracy and radius over the weapon's.
    BallisticWeaponParameters GetOverrideWeaponParameters(Unit& owner,
                                                          const BallisticWeaponCharacteristic& weapon,
                                                          EquipType slot) const;
    void TrySpawn(Unit& owner, ObjectPool& pool, const BallisticWeaponCharacteristic& weapon,
                  const IWeaponBullet& bullet, BoosterEffectsApplier* applier,
                  const engine::Vector3& launchPoint, float damage, bool isMain, bool isCritical,
                  EquipType slot);

    int TimeLeft() const override { return 0; }
    float NormalizedTime() const override { return 0; }
    void Activate(Unit*) override {}
    void Reactivate(Unit*, bool) override {}
    void Stop(Unit*) override {}
    bool Tick(Unit*, float) override { return true; }
    bool NeedsTick() const override { return false; }
};

}  // namespace game
