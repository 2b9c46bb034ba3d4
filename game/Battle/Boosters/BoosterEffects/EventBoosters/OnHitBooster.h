#pragma once

#include "game/Battle/Boosters/Data/EventBoosters/OnHitBoosterData.h"
#include "game/Battle/Units/DamageParams.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"
#include "game/Battle/Units/Parameters/BoosterEffectInterfaces.h"
#include "game/Utils/Event.h"

namespace game {

// Each hit its unit deals with a chosen weapon (a hit without one counts as None) puts the boosters on
// the hit's target, StackCount x their stacks, when the chance draw passes. Listens only in battle scenes.
class OnHitBooster final : public TypedBoosterEffect<OnHitBoosterData>, public IStackableBooster {
public:
    // `scope` is the scope of the holder that made it; may be null.
    OnHitBooster(const OnHitBoosterData& data, ILocksResolver& locksResolver, engine::Container* scope,
                 float stackCount, EquipType sourceSlot)
        : TypedBoosterEffect(data, locksResolver, sourceSlot), _scope(scope), _stackCount(stackCount) {}
    ~OnHitBooster() override;

    float StackCount() const override { return _stackCount; }
    void ChangeStackCount(float delta) override;
    int TimeLeft() const override { return 0; }
    float NormalizedTime() const override { return 1; }
    void Activate(Unit* unit) override;
    void Reactivate(Unit*, bool) override {}
    void Stop(Unit*) override { _sub.Dispose(); }
    bool Tick(Unit*, float) override { return true; }
    bool NeedsTick() const override { return false; }
    void OnScopeChanged(Unit* unit, engine::Container& resolver) override;

private:
    bool Listens() const;
    void OnDealDamage(const DamageParams& damage);

    engine::Container* _scope;
    Unit* _unit = nullptr;
    float _stackCount;
    Event<const DamageParams&>::Subscription _sub;
};

}  // namespace game
