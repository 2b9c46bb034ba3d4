/*
 * Arms a one-shot subscription to the unit's added effects and applies the boosters through its
 * base class when a trigger effect arrives. Removing a trigger effect withdraws them without
 * arming it again.
 */
#include "game/Battle/Boosters/BoosterEffects/ApplyingBoosters/OnEffectAppliedBooster.h"

namespace game {

void OnEffectAppliedBooster::Activate(Unit* unit) {
    if (!CanApply()) return;
    ApplicatorBooster::Activate(unit);
    Listen(unit);
}

void OnEffectAppliedBooster::Listen(Unit* unit) {
    // Disposed first, so a null unit leaves the booster waiting for nothing.
    _sub.Dispose();
    _addSubscriber = unit ? &unit->EffectAddedSub() : nullptr;
    if (!_addSubscriber) return;
    _sub = _addSubscriber->Subscribe(
        [this](const EffectAddedEvent&) {
            // Only the first matching add is served.
            _sub.Dispose();
            ApplyBoosters();
        },
        [this](const EffectAddedEvent& e) {
            // This filter keeps effects on other units, and those that are no trigger, from using
            // up the single shot.
            return e.Unit == Target() && e.BoosterEffect && EffectData().IsTrigger(e.BoosterEffect->Data());
        });
}

void OnEffectAppliedBooster::Stop(Unit* unit) {
    _sub.Dispose();
    ApplicatorBooster::Stop(unit);
}

void OnEffectAppliedBooster::OnScopeChanged(Unit* unit, engine::Container& resolver) {
    ApplicatorBooster::OnScopeChanged(unit, resolver);
    Listen(unit);
}

void OnEffectAppliedBooster::OnEffectRemoved(const EffectRemovedEvent& e) {
    ApplicatorBooster::OnEffectRemoved(e);
    if (e.BoosterEffect && EffectData().IsTrigger(e.BoosterEffect->Data())) ForceRemoveEffects();
}

}  // namespace game
