#pragma once

#include "game/Battle/Boosters/Data/CrowdControl/ReflectDamageBoosterData.h"
#include "game/Battle/Units/DamageParams.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"
#include "game/Battle/Units/Parameters/BoosterEffectInterfaces.h"
#include "game/Utils/Event.h"

namespace game {

class Health;

// Sends back to the attacker ReflectedDamage x StackCount of every damage its unit's health accepts, as
// it reached the health (before the health's own reduction and the cut to what is left). Damage without
// an attacking unit is not reflected. Two reflecting units answer each other only up to MaxDepth nested
// reflections, so the exchange always ends.
class ReflectDamageBooster final : public TypedBoosterEffect<ReflectDamageBoosterData>,
                                   public IStackableBooster {
public:
    static constexpr int MaxDepth = 4;

    ReflectDamageBooster(const ReflectDamageBoosterData& data, ILocksResolver& locksResolver,
                         float stackCount, EquipType sourceSlot)
        : TypedBoosterEffect(data, locksResolver, sourceSlot), _stackCount(stackCount) {}
    ~ReflectDamageBooster() override;

    float StackCount() const override { return _stackCount; }
    // Clamped to [0, MaxStackCount] with a ceiling, else only kept from going below 0.
    void ChangeStackCount(float delta) override;

    int TimeLeft() const override { return 0; }
    float NormalizedTime() const override { return 1; }
    void Activate(Unit* unit) override { Listen(unit); }
    void Reactivate(Unit*, bool) override {}
    void Stop(Unit*) override { _sub.Dispose(); }
    bool Tick(Unit*, float) override { return true; }
    bool NeedsTick() const override { return false; }
    void OnScopeChanged(Unit* unit, engine::Container&) override { Listen(unit); }

private:
    void Listen(Unit* unit);
    void OnTakeDamage(const DamageParams& damage);

    Event<const DamageParams&>::Subscription _sub;
    float _stackCount;
};

}  // namespace game
