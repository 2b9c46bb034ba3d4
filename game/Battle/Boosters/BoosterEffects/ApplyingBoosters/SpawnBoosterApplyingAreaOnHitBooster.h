#pragma once

#include "engine/math/Math.h"
#include "game/Battle/Boosters/BoosterEffects/ProjectileBoosters/ITriggerBoosterOnBulletHit.h"
#include "game/Battle/Boosters/Data/ApplyingBoosters/SpawnBoosterApplyingAreaOnHitBoosterData.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"

namespace game {

class BaseWeaponCharacteristics;

// On a bullet hit that has a ray: a booster-applying area on the ground at the hit.
class SpawnBoosterApplyingAreaOnHitBooster final
    : public TypedBoosterEffect<SpawnBoosterApplyingAreaOnHitBoosterData>,
      public TriggerBoosterOnBulletHit<SpawnBoosterApplyingAreaOnHitBoosterData> {
public:
    SpawnBoosterApplyingAreaOnHitBooster(const SpawnBoosterApplyingAreaOnHitBoosterData& data,
                                         ILocksResolver& locksResolver, EquipType sourceSlot)
        : TypedBoosterEffect(data, locksResolver, sourceSlot) {}

    // Takes the area from the owner's pool and starts it at `position`.
    void SpawnArea(Unit& owner, const engine::Vector3& position, const BaseWeaponCharacteristics* weapon,
                   EquipType slot, float damage, float critMultiplier, bool isCrit);

    int TimeLeft() const override { return 0; }
    float NormalizedTime() const override { return 0; }
    void Activate(Unit*) override {}
    void Reactivate(Unit*, bool) override {}
    void Stop(Unit*) override {}
    bool Tick(Unit*, float) override { return true; }
    bool NeedsTick() const override { return false; }
};

}  // namespace game
