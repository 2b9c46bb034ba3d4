#pragma once

#include <vector>

#include "engine/messaging/IPublisher.h"
#include "engine/scene/Ref.h"
#include "game/Battle/Boosters/BoosterEffects/Abstractions/TickableBooster.h"
#include "game/Battle/Boosters/Data/Drop/DropBoosterData.h"
#include "game/Battle/Units/BoosterEvents.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"
#include "game/Utils/Event.h"

namespace game {

class Health;

// Loot of its unit as its health falls: one drop for each band entered, and for every band passed on
// the way down in one hit; the bands not dropped yet drop when it stops while its unit is in play, so
// each band drops at least once. A reactivation lets every band drop again.
class HealthDependentDropBooster final : public TypedBoosterEffect<HealthDependentDropBoosterData> {
public:
    using Range = HealthDependentDropBoosterData::HealthRangeBoosters;

    HealthDependentDropBooster(const HealthDependentDropBoosterData& data,
                               engine::IPublisher<ResourceDropEvent>* publisher,
                               ILocksResolver& locksResolver)
        : TypedBoosterEffect(data, locksResolver, EquipType::None), _publisher(publisher) {}

    int TimeLeft() const override { return 0; }
    float NormalizedTime() const override { return 1; }
    void Activate(Unit* unit) override {
        if (CanApply()) Reactivate(unit, false);
    }
    void Reactivate(Unit* unit, bool wasScopeChanged) override;
    void Stop(Unit* unit) override;
    bool Tick(Unit*, float) override { return true; }
    bool NeedsTick() const override { return false; }

private:
    void Evaluate();
    void OnHealthChanged(float current, float maximum);
    void Drop(const Range& range);
    bool Dropped(const Range& range) const;

    engine::IPublisher<ResourceDropEvent>* _publisher;
    engine::Ref<Unit> _unit;
    Health* _health = nullptr;
    const Range* _previous = nullptr;
    std::vector<const Range*> _dropped;
    bool _watching = false;
    Event<float, float, float>::Subscription _valueSub;
    Event<>::Subscription _reviveSub;
};

// Loot of its unit on every tick of its timer; a second add gives it another run of ticks.
class ResourceDropBooster final : public TickableBooster<ResourceDropBoosterData> {
public:
    ResourceDropBooster(const ResourceDropBoosterData& data, engine::IPublisher<ResourceDropEvent>* publisher,
                        ILocksResolver& locksResolver)
        : TickableBooster(data, locksResolver), _publisher(publisher) {}

protected:
    void OnTick(Unit* unit) override;

private:
    engine::IPublisher<ResourceDropEvent>* _publisher;
};

}  // namespace game
