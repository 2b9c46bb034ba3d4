#pragma once

#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Ref.h"
#include "game/Battle/Boosters/BoosterEffects/Abstractions/WithCooldownBooster.h"
#include "game/Battle/Boosters/Data/EventBoosters/TriggeredBoosterData.h"
#include "game/Battle/Units/DamageParams.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"
#include "game/Battle/Units/Parameters/BoosterEffectInterfaces.h"
#include "game/Battle/Units/SkillEvents.h"
#include "game/Utils/Event.h"

namespace engine {
class Container;
}

namespace game {

class IReviveController;

// When its unit's health runs out, revives the battle player on the spot with the definition's share of
// health, while usages are left; leaves the holder at the tick after its last usage.
class AutoReviveBooster final : public TypedBoosterEffect<AutoReviveBoosterData> {
public:
    // `reviver` may be null (no battle scene): nothing is revived then.
    AutoReviveBooster(const AutoReviveBoosterData& data, ILocksResolver& locksResolver,
                      IReviveController* reviver, EquipType sourceSlot)
        : TypedBoosterEffect(data, locksResolver, sourceSlot), _reviver(reviver) {}
    ~AutoReviveBooster() override;

    int UsagesLeft() const { return _usagesLeft; }

    int TimeLeft() const override { return 0; }
    float NormalizedTime() const override { return 1; }
    void Activate(Unit* unit) override;
    // Each reactivation of a listening booster adds the definition's usages.
    void Reactivate(Unit*, bool) override {
        if (_listening) _usagesLeft += EffectData().Usages;
    }
    void Stop(Unit*) override { _sub.Dispose(); }
    bool Tick(Unit*, float) override { return _usagesLeft > 0; }
    void OnScopeChanged(Unit* unit, engine::Container& resolver) override;

private:
    void Listen(Unit* unit);
    void OnPreDeath();

    IReviveController* _reviver;
    Unit* _unit = nullptr;
    int _usagesLeft = 0;
    bool _listening = false;
    Event<>::Subscription _sub;
};

// A hit its unit deals while armed, with a chosen weapon and past the chance draw, puts the boosters on
// the hit's target and disarms it; it arms again once they have all left that target and the cooldown has
// passed after that. Arms only when made in a battle scene's scope.
class OnHitWithCooldownBooster final : public WithCooldownBooster<OnHitWithCooldownBoosterData> {
public:
    // `scope` is the scope of the holder that made it; may be null.
    OnHitWithCooldownBooster(const OnHitWithCooldownBoosterData& data, ILocksResolver& locksResolver,
                             engine::Container* scope, float stackCount, EquipType sourceSlot);
    ~OnHitWithCooldownBooster() override;

    bool IsArmed() const { return _armed; }
    // The target of the last application.
    Unit* Target() const override { return _target.Get(); }

    void Activate(Unit* unit) override;
    void Stop(Unit* unit) override;
    void OnScopeChanged(Unit* unit, engine::Container& resolver) override;

protected:
    void OnCooldownEnd() override { Arm(); }

private:
    void Arm();
    void Disarm();
    void OnDealDamage(const DamageParams& damage);

    engine::Container* _scope;
    Unit* _owner = nullptr;
    engine::Ref<Unit> _target;
    bool _armed = false;
    Event<const DamageParams&>::Subscription _hits;
};

// Each use of its skill adds its boosters to its unit, StackCount x their stacks.
class OnSkillUsedBooster final : public TypedBoosterEffect<OnSkillUsedBoosterData>, public IStackableBooster {
public:
    OnSkillUsedBooster(const OnSkillUsedBoosterData& data, ILocksResolver& locksResolver,
                       engine::ISubscriber<SkillUsedEvent>* skills, float stackCount, EquipType sourceSlot)
        : TypedBoosterEffect(data, locksResolver, sourceSlot), _skills(skills), _stackCount(stackCount) {}

    float StackCount() const override { return _stackCount; }
    // Clamped to [0, MaxStackCount] with a ceiling, else raised to 0 when negative.
    void ChangeStackCount(float delta) override;
    int TimeLeft() const override { return 0; }
    float NormalizedTime() const override { return 1; }
    void Activate(Unit* unit) override;
    void Reactivate(Unit*, bool) override {}
    void Stop(Unit*) override { _sub.Dispose(); }
    bool Tick(Unit*, float) override { return true; }
    bool NeedsTick() const override { return false; }

private:
    engine::ISubscriber<SkillUsedEvent>* _skills;
    Unit* _unit = nullptr;
    float _stackCount;
    engine::Subscription _sub;
};

}  // namespace game
