#pragma once

#include "game/Battle/Boosters/BoosterEffects/Abstractions/BoosterVisual.h"
#include "game/Battle/Boosters/Data/HealthBoosters/InstantHealthBoosterData.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"
#include "game/Battle/Units/Parameters/BoosterEffectInterfaces.h"

namespace game {

class IParamsModifier;

// A booster that acts once per activation and leaves at the holder's next tick.
template <class T>
class InstantHealthBooster : public TypedBoosterEffect<T> {
public:
    InstantHealthBooster(const T& data, IParamsModifier* caster, ILocksResolver& locksResolver)
        : TypedBoosterEffect<T>(data, locksResolver, EquipType::None), _caster(caster) {}

    int TimeLeft() const override { return 0; }
    float NormalizedTime() const override { return 0; }
    void Activate(Unit* unit) override {
        if (this->CanApply()) Reactivate(unit, false);
    }
    void Reactivate(Unit* unit, bool) override {
        if (!unit) return;
        _visual.Take(*unit, this->EffectData().activateEffectTemplate);
        Act(*unit);
    }
    void Stop(Unit* unit) override { _visual.Release(unit); }
    bool Tick(Unit*, float) override { return false; }

protected:
    virtual void Act(Unit& unit) = 0;
    IParamsModifier* Caster() const { return _caster; }

private:
    IParamsModifier* _caster;
    BoosterVisual _visual;
};

// Deals |amount| (through the caster's damage modifiers when affectedByBuffs), whole.
class InstantDamageHealthChangeBooster final
    : public InstantHealthBooster<InstantDamageHealthChangeBoosterData> {
public:
    using InstantHealthBooster::InstantHealthBooster;

protected:
    void Act(Unit& unit) override;
};

// Heals |instantCount| (through the caster's instant-heal modifiers when affectedByBuffs), whole.
class InstantHealthChangeBooster final : public InstantHealthBooster<InstantHealthChangeBoosterData> {
public:
    using InstantHealthBooster::InstantHealthBooster;

protected:
    void Act(Unit& unit) override;
};

// Heals instantCount of the maximum health per stack at its first tick, so stacks added in the same frame
// heal together; the look stays EffectDuration seconds after.
class InstantHealthChangePctBooster final : public TypedBoosterEffect<InstantHealthChangePctBoosterData>,
                                            public IStackableBooster {
public:
    InstantHealthChangePctBooster(const InstantHealthChangePctBoosterData& data, IParamsModifier* caster,
                                  ILocksResolver& locksResolver, float stackCount)
        : TypedBoosterEffect(data, locksResolver, EquipType::None),
          _caster(caster),
          _stackCount(stackCount) {}

    float StackCount() const override { return _stackCount; }
    void ChangeStackCount(float delta) override;
    int TimeLeft() const override { return 0; }
    float NormalizedTime() const override { return 0; }
    void Activate(Unit*) override {}
    void Reactivate(Unit*, bool) override {}
    void Stop(Unit* unit) override;
    bool Tick(Unit* unit, float deltaTime) override;

private:
    IParamsModifier* _caster;
    float _stackCount;
    BoosterVisual _visual;
};

}  // namespace game
