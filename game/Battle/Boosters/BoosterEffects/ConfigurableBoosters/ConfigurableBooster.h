#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Boosters/Data/ConfigurableBoosters/ConfigurableBoosterData.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"
#include "game/Battle/Units/Parameters/BoosterEffectInterfaces.h"
#include "game/Battle/Units/Unit.h"
#include "game/Battle/VFX/SharedVfx.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

// One timed entry of a configurable booster.
struct TimedBoosterStack {
    float Stacks = 0;
    // Seconds until the entry expires.
    float TimeLeft = 0;
};

// An effect whose stacks are timed entries, each add bringing its own stacks and duration up to the
// limit the caller gives; fresher stacks may push out those they outlast by more than a second. It lives
// while it has entries. T is its definition, a ConfigurableBoosterData.
template <class T>
class ConfigurableBooster : public TypedBoosterEffect<T>, public IConfigurableBooster {
public:
    // Only stacks that the new ones outlast by more than this are replaced.
    static constexpr float TimeDiffToReplaceStack = 1.0f;

    using TypedBoosterEffect<T>::TypedBoosterEffect;

    float StackCount() const override {
        float total = 0;
        for (const TimedBoosterStack& entry : _stacks) total += entry.Stacks;
        return total;
    }
    void AddStacks(float stackLimit, float stackCount, float duration) override {
        const float room = stackLimit - StackCount();
        if (stackCount > room)
            stackCount = std::min(stackCount, room + RemoveReplacedStacks(stackCount, room, duration));
        if (!(stackCount > 0)) return;
        _stacks.push_back({stackCount, duration});
        SortByTimeLeft();
        OnAddStacks(stackCount);
    }
    // The entries, longest first.
    const std::vector<TimedBoosterStack>& Stacks() const { return _stacks; }

    int TimeLeft() const override {
        return _stacks.empty() ? 0 : static_cast<int>(std::ceil(_stacks.front().TimeLeft));
    }
    float NormalizedTime() const override { return 1; }
    void Activate(Unit* unit) override { AcquireVisual(unit); }
    void Reactivate(Unit*, bool) override {}
    void Stop(Unit*) override {
        const float total = StackCount();
        _stacks.clear();
        OnRemoveStacks(total);
        if (SharedVfx* visual = _visualEffect.Get()) visual->Release(*this);
        _visualEffect.Reset();
    }
    bool Tick(Unit*, float deltaTime) override {
        float expired = 0;
        for (std::size_t i = _stacks.size(); i-- > 0;) {
            _stacks[i].TimeLeft -= deltaTime;
            if (_stacks[i].TimeLeft <= 0) {
                expired += _stacks[i].Stacks;
                _stacks.erase(_stacks.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        // Reported every tick, 0 included: the parameter variants report their parameter as affected.
        OnRemoveStacks(expired);
        return !_stacks.empty();
    }
    void OnScopeChanged(Unit* unit, engine::Container&) override { Activate(unit); }

protected:
    virtual void OnAddStacks(float stackCount) { (void)stackCount; }
    virtual void OnRemoveStacks(float stackCount) { (void)stackCount; }
    SharedVfx* VisualEffect() const { return _visualEffect.Get(); }

private:
    float RemoveReplacedStacks(float stackCount, float room, float duration) {
        const float need = stackCount - room;
        float taken = 0;
        // From the entry with the least time left toward the longest.
        for (std::size_t i = _stacks.size(); i-- > 0 && taken < need;) {
            TimedBoosterStack& entry = _stacks[i];
            if (duration - entry.TimeLeft <= TimeDiffToReplaceStack) break;
            const float take = std::min(entry.Stacks, need - taken);
            taken += take;
            if (take >= entry.Stacks)
                _stacks.erase(_stacks.begin() + static_cast<std::ptrdiff_t>(i));
            else
                entry.Stacks -= take;
        }
        OnRemoveStacks(taken);
        return taken;
    }
    void SortByTimeLeft() {
        std::stable_sort(
            _stacks.begin(), _stacks.end(),
            [](const TimedBoosterStack& a, const TimedBoosterStack& b) { return a.TimeLeft > b.TimeLeft; });
    }
    // Shares the visual already shown on the unit's booster anchor, else takes one from the unit's pool.
    void AcquireVisual(Unit* unit) {
        const std::string& name = this->EffectData().ActivateEffectTemplate;
        if (_visualEffect || name.empty() || !unit) return;
        engine::Transform& anchor = unit->BoosterEffectsTransform();
        SharedVfx* visual = nullptr;
        for (SharedVfx* candidate : anchor.GetObject().GetComponentsInChildren<SharedVfx>(false)) {
            visual = candidate;
            break;
        }
        if (!visual) {
            ObjectPool* pool = unit->Pool();
            if (!pool) return;
            visual = &pool->Get<SharedVfx>(name, &anchor);
        }
        visual->Bind(*this);
        _visualEffect = visual;
        visual->GetTransform().SetLocalPosition(engine::Vector3(0.0f));
        // Off and on again, so that it restarts.
        visual->GetObject().SetActive(false);
        visual->GetObject().SetActive(true);
    }

    std::vector<TimedBoosterStack> _stacks;
    engine::Ref<SharedVfx> _visualEffect;
};

}  // namespace game
