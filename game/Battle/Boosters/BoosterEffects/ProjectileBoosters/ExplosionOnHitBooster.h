#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "game/Battle/Units/DamageParams.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"
#include "game/Data/Booster/ProjectileBoosters/ExplosionOnHitBoosterData.h"
#include "game/Utils/Event.h"

namespace game {

class EnemiesContainer;
class Unit;

// An area explosion around every unit its owner damages with a weapon. Explosions that set off further
// explosions (WeaponUsageCascade) stop at MaxCascadeDepth, and a zero hit inside a cascade sets off
// nothing, so definitions whose damage is processed down to nothing still end.
class ExplosionOnHitBooster final : public TypedBoosterEffect<ExplosionOnHitBoosterData> {
public:
    static constexpr int MaxCascadeDepth = 4;

    ExplosionOnHitBooster(const ExplosionOnHitBoosterData& data, ILocksResolver& locksResolver,
                          EnemiesContainer* enemiesContainer, EquipType sourceSlot)
        : TypedBoosterEffect(data, locksResolver, sourceSlot),
          _enemiesContainer(enemiesContainer),
          _candidates(MaxCascadeDepth) {}

    int TimeLeft() const override { return 0; }
    float NormalizedTime() const override { return 0; }
    void Activate(Unit* unit) override;
    void Reactivate(Unit* unit, bool) override { Activate(unit); }
    void Stop(Unit*) override { _sub.Dispose(); }
    bool Tick(Unit*, float) override { return true; }
    bool NeedsTick() const override { return false; }
    void OnScopeChanged(Unit* unit, engine::Container& resolver) override;

    bool DontTriggerExplosion(const BaseWeaponCharacteristics* weapon, EquipType slot,
                              const Unit& target) const;
    void Explode(Unit& owner, const BaseWeaponCharacteristics* weapon, EquipType slot, Unit& target,
                 float damage, bool isCritical);

private:
    void OnDealDamage(const DamageParams& damage);
    void SpawnVFX(Unit& owner, const engine::Vector3& centre, float radius);

    EnemiesContainer* _enemiesContainer;
    engine::Ref<Unit> _owner;
    Event<const DamageParams&>::Subscription _sub;
    // One candidate list per cascade level, kept for reuse (never resized, so outer levels' lists stay).
    std::vector<std::vector<engine::Ref<Unit>>> _candidates;
};

}  // namespace game
