#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Ref.h"
#include "game/Battle/Units/BoosterEffectEvents.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"
#include "game/Battle/Units/Parameters/BoosterEffectInterfaces.h"
#include "game/Battle/Units/Unit.h"
#include "game/Data/Booster/Abstractions/ApplicatorBoosterData.h"

namespace game {

// An effect that applies other boosters to its own unit and keeps track of them until they are removed.
// Nothing is applied at activation: the families apply when their own trigger fires. Stopping it takes
// back exactly what its applications put on (when its definition says so). It never expires by itself.
template <class T>
class ApplicatorBooster : public TypedBoosterEffect<T>, public IStackableBooster {
public:
    ApplicatorBooster(const T& data, ILocksResolver& locksResolver, float stackCount, EquipType sourceSlot)
        : TypedBoosterEffect<T>(data, locksResolver, sourceSlot), _stackCount(stackCount) {}

    // The bound unit (the owner of this booster), or null.
    virtual Unit* Target() const { return _unit.Get(); }
    // A target that is gone holds nothing any more.
    bool HasActiveEffects() const { return !_activeEffects.empty() && Target() != nullptr; }

    float StackCount() const override { return _stackCount; }
    // The new count applies to the next application; applied effects keep their stacks.
    void ChangeStackCount(float delta) override {
        _stackCount += delta;
        const float maximum = this->EffectData().MaxStackCount();
        _stackCount = maximum > 0 ? std::clamp(_stackCount, 0.0f, maximum) : std::max(_stackCount, 0.0f);
    }

    int TimeLeft() const override { return 0; }
    float NormalizedTime() const override { return 1; }
    void Activate(Unit* unit) override {
        if (!this->CanApply()) return;
        Bind(unit);
        Reactivate(unit, false);
    }
    void Reactivate(Unit*, bool) override {}
    void Stop(Unit*) override {
        if (this->EffectData().RemoveAppliedBoostersWhenStopped) ForceRemoveEffects();
        _sub.Dispose();
    }
    bool Tick(Unit*, float) override { return true; }
    // A subscription already held keeps its filter, which compares each event with the target.
    void OnScopeChanged(Unit* unit, engine::Container&) override { Bind(unit); }

    // Adds each configured booster to the target with StackCount x its stacks from this booster's slot, and
    // tracks what the target accepted until it is removed.
    virtual void ApplyBoosters() {
        Unit* target = Target();
        if (!target) return;
        for (const EffectToApply& entry : this->EffectData().AppliedBoosters) {
            const BoosterEffectData* definition = entry.Effect.Get();
            if (!definition) continue;
            const float stacks = _stackCount * static_cast<float>(entry.Stacks);
            BoosterEffect* effect = target->AddEffect(definition, stacks, -1, -1, this->SourceSlot());
            if (effect) Track(*effect, *definition, stacks);
        }
        // The removals are watched on the unit that holds the applied effects.
        if (!_activeEffects.empty()) {
            _sub = target->EffectRemovedSub().Subscribe(
                [this](const EffectRemovedEvent& e) { OnEffectRemoved(e); },
                [this](const EffectRemovedEvent& e) { return e.Unit == Target(); });
        }
    }
    virtual void OnEffectRemoved(const EffectRemovedEvent& e) {
        std::erase_if(_activeEffects,
                      [&e](const Applied& applied) { return applied.effect == e.BoosterEffect; });
        if (_activeEffects.empty()) _sub.Dispose();
    }
    // Takes back the stacks each tracked effect received from this booster (the whole effect when it has
    // no stacks). Tracked effects are never read here: they may have left meanwhile.
    void ForceRemoveEffects() {
        _sub.Dispose();
        std::vector<Applied> applied = std::move(_activeEffects);
        _activeEffects.clear();
        Unit* target = Target();
        if (!target) return;
        for (const Applied& entry : applied) {
            if (entry.stackable) {
                target->RemoveEffectStacks(entry.definition, entry.stacks, this->SourceSlot());
            } else {
                target->RemoveEffect(entry.definition);
            }
        }
    }

private:
    struct Applied {
        const BoosterEffect* effect;
        const BoosterEffectData* definition;
        float stacks;
        bool stackable;
    };

    void Bind(Unit* unit) { _unit = unit; }
    // Several applications may add to one held effect: its stacks add up.
    void Track(const BoosterEffect& effect, const BoosterEffectData& definition, float stacks) {
        for (Applied& applied : _activeEffects) {
            if (applied.effect == &effect) {
                applied.stacks += stacks;
                return;
            }
        }
        _activeEffects.push_back(
            {&effect, &definition, stacks, dynamic_cast<const IStackableBooster*>(&effect) != nullptr});
    }

    std::vector<Applied> _activeEffects;
    engine::Subscription _sub;
    engine::Ref<Unit> _unit;
    float _stackCount;
};

}  // namespace game
