#pragma once

#include "game/Battle/Boosters/Data/ApplyingBoosters/BoosterApplyingBoosterData.h"
#include "game/Battle/Units/DamageParams.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"
#include "game/Battle/Units/Parameters/BoosterEffectInterfaces.h"
#include "game/Utils/Event.h"

namespace game {

// Listens to its unit's hits (or to the hits it takes) and puts its boosters on the attacker or the
// struck unit, Stacks and StacksLimit times its whole stack count each. Damage without an attacking unit
// applies nothing to the attacker and reads no critical multiplier (1 is used).
class BoosterApplyingBooster final : public TypedBoosterEffect<BoosterApplyingBoosterData>,
                                     public IStackableBooster {
public:
    // The hit's values handed to configurable damage over time.
    struct ConfigurableBoosterParams {
        float Damage = 0;
        bool IsCrit = false;
        float CritMultiplier = 1;
    };

    BoosterApplyingBooster(const BoosterApplyingBoosterData& data, ILocksResolver& locksResolver,
                           EquipType sourceSlot, float stackCount)
        : TypedBoosterEffect(data, locksResolver, sourceSlot), _stackCount(stackCount) {}
    ~BoosterApplyingBooster() override;

    float StackCount() const override { return _stackCount; }
    // Clamped to [0, MaxStackCount] when there is a ceiling.
    void ChangeStackCount(float delta) override;

    int TimeLeft() const override { return 0; }
    float NormalizedTime() const override { return 1; }
    void Activate(Unit* unit) override { Reactivate(unit, false); }
    // Detaches from the previous unit and listens to `unit` by the trigger. Throws
    // ArgumentOutOfRangeException for a trigger outside its values.
    void Reactivate(Unit* unit, bool wasScopeChanged) override;
    void Stop(Unit* unit) override;
    bool Tick(Unit*, float) override { return true; }
    bool NeedsTick() const override { return false; }
    void OnScopeChanged(Unit* unit, engine::Container&) override { Reactivate(unit, false); }

    // Whether damage from `slot` with a weapon of `weaponType` may trigger it.
    bool IsTriggeredByApplicableSource(EquipType slot, WeaponType weaponType) const;

private:
    void OnDealDamage(const DamageParams& damage);
    void OnTakeDamage(const DamageParams& damage);
    void Apply(Unit& receiver, const ConfigurableBoosterParams& params);
    void Detach();

    Unit* _unit = nullptr;
    Event<const DamageParams&>::Subscription _dealDamage;
    Event<const DamageParams&>::Subscription _takeDamage;
    float _stackCount;
};

}  // namespace game
