/*
 * Publishes loot events for a unit, in one booster as its health moves through bands and in the
 * other on timer ticks. The health booster subscribes in Reactivate; value changes and revivals
 * both end in OnHealthChanged, which finds the current band and records each drop in _dropped.
 * Stop ends the subscriptions first and then drops the bands not yet recorded.
 */
#include "game/Battle/Boosters/BoosterEffects/Drop/DropBoosters.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/Unit.h"

namespace game {

namespace {

void Publish(engine::IPublisher<ResourceDropEvent>* publisher, const DropData* dropData, Unit* unit) {
    if (!publisher || !unit) return;
    ResourceDropEvent e;
    e.DropData = dropData;
    e.Position = unit->Transform().Position();
    e.Unit = unit;
    publisher->Publish(e);
}

}  // namespace

void HealthDependentDropBooster::Reactivate(Unit* unit, bool) {
    _unit = engine::Ref<Unit>(unit);
    Health* health = unit ? unit->Health() : nullptr;
    // Subscribes again only for a different health object or after Stop, so repeated reactivations
    // keep a single pair of subscriptions.
    if (health != _health || !_watching) {
        _valueSub.Dispose();
        _reviveSub.Dispose();
        _health = health;
        _watching = health != nullptr;
        if (health) {
            _valueSub = health->OnValueChanged.Subscribe(
                [this](float current, float maximum, float) { OnHealthChanged(current, maximum); });
            _reviveSub = health->OnRevive.Subscribe([this] { Evaluate(); });
        }
    }
    _dropped.clear();
    Evaluate();
}

void HealthDependentDropBooster::Evaluate() {
    if (!_unit || !_health) return;
    // The maximum first: reading it brings the value up to a changed maximum.
    const float maxValue = _health->MaxValue();
    OnHealthChanged(_health->Value(), maxValue);
}

bool HealthDependentDropBooster::Dropped(const Range& range) const {
    // Bands are told apart by address, so two with equal bounds count separately, and the
    // definition's list must stay in place while the booster lives.
    return std::find(_dropped.begin(), _dropped.end(), &range) != _dropped.end();
}

void HealthDependentDropBooster::Drop(const Range& range) {
    Publish(_publisher, EffectData().dropData.Get(), _unit.Get());
    _dropped.push_back(&range);
}

void HealthDependentDropBooster::OnHealthChanged(float current, float maximum) {
    // A maximum of 0 counts as an empty bar instead of dividing by zero.
    const float percent = maximum != 0 ? current / maximum : 0.0f;
    const auto& ranges = EffectData().healthRangeBoostersList;
    const Range* found = nullptr;
    for (const Range& range : ranges) {
        if (range.Contains(percent)) {
            found = &range;
            break;
        }
    }
    if (!found) {
        // Outside every band the last one is forgotten, so entering it again later counts as a new
        // entry.
        _previous = nullptr;
        return;
    }
    // Further changes inside the same band drop nothing.
    if (found == _previous) return;
    _previous = found;
    Drop(*found);
    // The bands passed on the way down in one hit drop too, highest first.
    std::vector<const Range*> higher;
    // Take bands with lower bounds 0.6, 0.3 and 0, and a hit from 0.9 to 0.2. The band at 0 has
    // just dropped; those at 0.6 and 0.3 are collected here, and the one at 0.6 is skipped below
    // if it dropped earlier.
    for (const Range& range : ranges)
        if (range.minExclusive > found->minExclusive) higher.push_back(&range);
    std::stable_sort(higher.begin(), higher.end(),
                     [](const Range* a, const Range* b) { return a->minExclusive > b->minExclusive; });
    for (const Range* range : higher)
        if (!Dropped(*range)) Drop(*range);
}

void HealthDependentDropBooster::Stop(Unit*) {
    _watching = false;
    _valueSub.Dispose();
    _reviveSub.Dispose();
    // A unit out of play (pooled, or going with its scene, whose message broker may already be gone)
    // drops nothing more.
    Unit* unit = _unit.Get();
    if (!unit || !unit->GetObject().ActiveInHierarchy()) return;
    for (const Range& range : EffectData().healthRangeBoostersList)
        if (!Dropped(range)) Drop(range);
}

void ResourceDropBooster::OnTick(Unit* unit) {
    Publish(_publisher, EffectData().dropData.Get(), unit);
}

}  // namespace game
