/*
 * Turns a hit into a pooled radial area that carries the hit's damage and critical values, keeping
 * no state between hits.
 */
#include "game/Battle/Boosters/BoosterEffects/ApplyingBoosters/SpawnBoosterApplyingAreaOnHitBooster.h"

#include "game/Battle/Boosters/BoosterApplyingArea/BoosterApplyingAreaRadial.h"
#include "game/Battle/Units/Unit.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

void SpawnBoosterApplyingAreaOnHitBooster::SpawnArea(Unit& owner, const engine::Vector3& position,
                                                     const BaseWeaponCharacteristics* weapon, EquipType slot,
                                                     float damage, float critMultiplier, bool isCrit) {
    (void)weapon;
    (void)slot;
    ObjectPool* pool = owner.Pool();
    // Without a pool, or while CanApply refuses, the hit leaves no area.
    if (!CanApply() || !pool) return;
    const SpawnBoosterApplyingAreaOnHitBoosterData& data = EffectData();
    BoosterApplyingAreaRadial& area = pool->Get<BoosterApplyingAreaRadial>(data.Area);
    // The area gets this booster's own source slot, not the slot of the hit.
    area.Initialize(&owner, position, SourceSlot(), damage, critMultiplier, isCrit, data.Data);
}

}  // namespace game
