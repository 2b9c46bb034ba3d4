/*
 * Applies boosters while a unit's health share lies in a configured range. Watch subscribes to
 * health changes and evaluates at once, and both paths end in OnHealthChanged, which decides
 * whether to apply, remove or leave things alone. The end of the last applied effect triggers
 * another evaluation, so a unit still in range needs no new health change.
 */
#include "game/Battle/Boosters/BoosterEffects/HealthBoosters/HealthDependentBooster.h"

#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/IBattleContext.h"

namespace game {

HealthDependentBooster::~HealthDependentBooster() = default;

bool HealthDependentBooster::Acts() const {
    return CanApply() && IBattleContext::IsBattleScope(_scope);
}

void HealthDependentBooster::Activate(Unit* unit) {
    if (!Acts()) {
        _usagesLeft = 0;
        return;
    }
    ApplicatorBooster::Activate(unit);
    // Usages must be set before Watch, which evaluates immediately and may already spend one.
    _usagesLeft = EffectData().Usages;
    _watching = true;
    Watch(unit);
}

void HealthDependentBooster::Reactivate(Unit*, bool) {
    // Uses add up for a limited booster: 1 left and Usages at 3 make 4. One that never began
    // watching gains none.
    if (_watching && _isLimited && Acts()) _usagesLeft += EffectData().Usages;
}

void HealthDependentBooster::Watch(Unit* unit) {
    _healthSub.Dispose();
    Health* health = unit ? unit->Health() : nullptr;
    if (!health) return;
    _healthSub = health->OnValueChanged.Subscribe(
        [this](float current, float maximum, float) { OnHealthChanged(current, maximum); });
    Evaluate();
}

void HealthDependentBooster::Evaluate() {
    Unit* unit = Target();
    Health* health = unit ? unit->Health() : nullptr;
    if (!health) return;
    // The maximum first: reading it brings the value up to a changed maximum.
    const float maxValue = health->MaxValue();
    OnHealthChanged(health->Value(), maxValue);
}

void HealthDependentBooster::OnHealthChanged(float current, float maximum) {
    // At zero health nothing is applied or removed; this also keeps the division below valid.
    if (current <= 0 || maximum <= 0) return;
    const bool inRange = EffectData().InRange(current / maximum);
    // Boosters still active are not applied again and cost no usage. Leaving the range removes
    // them only if the definition asks for it.
    if (HasActiveEffects()) {
        if (EffectData().RemoveAppliedBoostersWhenStopped && !inRange) ForceRemoveEffects();
        return;
    }
    if (!inRange) return;
    if (_isLimited) --_usagesLeft;
    ApplyBoosters();
}

void HealthDependentBooster::OnEffectRemoved(const EffectRemovedEvent& e) {
    // The base class handles the removal first, so the check below is made on the state after it.
    ApplicatorBooster::OnEffectRemoved(e);
    if (!HasActiveEffects()) Evaluate();
}

void HealthDependentBooster::OnScopeChanged(Unit* unit, engine::Container& resolver) {
    ApplicatorBooster::OnScopeChanged(unit, resolver);
    if (_watching) Watch(unit);
}

void HealthDependentBooster::Stop(Unit* unit) {
    _healthSub.Dispose();
    _watching = false;
    ApplicatorBooster::Stop(unit);
}

}  // namespace game
