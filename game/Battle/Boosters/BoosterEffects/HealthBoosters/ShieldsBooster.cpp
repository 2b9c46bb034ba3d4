/*
 * Runs a regenerating shield driven by two inputs: health events and the frame tick. A hit sets
 * the regeneration wait, the tick counts it down and then restores shields, and a report of no
 * shields left sets off the break boosters and look. Reactivation attaches the event handlers to
 * the unit's health and Stop detaches them, so both must stay paired with the unit's life in the
 * holder.
 */
#include "game/Battle/Boosters/BoosterEffects/HealthBoosters/ShieldsBooster.h"

#include <cmath>

#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/Parameters/BoosterEffectsApplier.h"
#include "game/Battle/Units/Parameters/IParamsModifier.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/Units/Unit.h"

namespace game {

ShieldsBooster::~ShieldsBooster() = default;

int ShieldsBooster::TimeLeft() const {
    // Rounds up, so 2.1 seconds left reads as 3 and 0 appears only once the time is used up.
    return static_cast<int>(std::ceil(_timeLeft));
}

float ShieldsBooster::NormalizedTime() const {
    return _hasTime ? _timeLeft / EffectData().time : 1.0f;
}

void ShieldsBooster::Activate(Unit* unit) {
    if (CanApply()) Reactivate(unit, false);
}

void ShieldsBooster::Reactivate(Unit* unit, bool wasScopeChanged) {
    if (!unit) return;
    _active = true;
    _unit = unit;
    // Old subscriptions go first; otherwise a second activation would leave handlers on the
    // previous unit's health.
    _damageSub.Dispose();
    _shieldsSub.Dispose();
    if (Health* health = unit->Health()) {
        // Handlers are attached before AddShields, so a change it reports already reaches them.
        _damageSub = health->OnTakeDamage.Subscribe([this](const DamageParams& d) { OnTakeDamage(d); });
        _shieldsSub = health->OnShieldsChanged.Subscribe(
            [this](float value, float, float, bool) { OnShieldsChanged(value); });
        health->AddShields(EffectData().shieldsValueInPercentOfHp);
    }
    // After a scope change the remaining time is kept; any other activation starts it afresh.
    if (!wasScopeChanged) _timeLeft = EffectData().time;
}

void ShieldsBooster::OnTakeDamage(const DamageParams&) {
    if (!_unit) return;
    float delay = EffectData().timeUntilRegenStart;
    _unit->Parameters().ParamsModifier().ProcessParam(ParamType::ShieldsRegenDelay, delay, true, nullptr,
                                                      EquipType::None);
    // The wait is replaced, not added to: a hit with 1 second left of a 3 second delay sets it
    // back to 3, before modifiers.
    _timeUntilRegen = delay;
}

void ShieldsBooster::OnShieldsChanged(float value) {
    if (value > 0 || !_unit) return;
    Unit* unit = _unit;
    if (_applier) {
        for (const BoostersForTargets& list : EffectData().boostersOnBreak) _applier->Process(list, *unit, 1);
    }
    if (!EffectData().vfxOnFullBreak.empty()) Show(_breakVisual, EffectData().vfxOnFullBreak, _breakTimer);
}

void ShieldsBooster::Show(BoosterVisual& visual, const std::string& templateName, float& timer) {
    if (engine::Transform* shown = visual.Take(*_unit, templateName)) {
        shown->GetObject().SetActive(true);
        timer = 0;
    }
}

void ShieldsBooster::RunTimer(BoosterVisual& visual, float& timer, float duration, float deltaTime) {
    engine::Transform* shown = visual.Get();
    if (!shown) return;
    // The look is hidden on the tick after the timer reaches the duration: with a duration of 1
    // and steps of 0.4, the timer goes 0.4, 0.8, 1.2 and the fourth tick hides it.
    if (timer < duration)
        timer += deltaTime;
    else
        shown->GetObject().SetActive(false);
}

bool ShieldsBooster::Tick(Unit* unit, float deltaTime) {
    const ShieldsBoosterData& data = EffectData();
    if (_active && unit) {
        RunTimer(_breakVisual, _breakTimer, data.vfxOnFullBreakDuration, deltaTime);
        RunTimer(_regenVisual, _regenTimer, data.vfxOnRegenStartDuration, deltaTime);
        // The wait starts at 0, so a shield that hasn't been hit regenerates from its first tick.
        // The tick that uses up the wait restores nothing yet; the next one does.
        if (_timeUntilRegen > 0) {
            _timeUntilRegen -= deltaTime;
            _isRegenerating = false;
        } else {
            float regen = data.regenPercentPerSecond;
            unit->Parameters().ParamsModifier().ProcessParam(ParamType::ShieldsRegenSpeed, regen, true,
                                                             nullptr, EquipType::None);
            // The rate is per second, so 10 over a 0.02 second frame restores 0.2.
            if (Health* health = unit->Health()) health->RestoreShields(regen * deltaTime, false);
            // The flag still holds the previous tick's state here, so the look appears when
            // regeneration begins and not on each tick of it.
            if (!_isRegenerating && !data.vfxOnRegenStart.empty())
                Show(_regenVisual, data.vfxOnRegenStart, _regenTimer);
            _isRegenerating = true;
        }
    }
    if (!_hasTime) return true;
    _timeLeft -= deltaTime;
    return _timeLeft > 0;
}

void ShieldsBooster::OnScopeChanged(Unit* unit, engine::Container& resolver) {
    if (!_active) return;
    // The applier is replaced before reactivating, because shield changes reported from then on
    // use it for the break boosters.
    _applier = resolver.TryResolve<BoosterEffectsApplier>();
    Reactivate(unit, true);
}

void ShieldsBooster::Stop(Unit* unit) {
    _timeLeft = 0;
    // Unsubscribing comes before RemoveShields, so taking the shield away isn't treated as a
    // break.
    _damageSub.Dispose();
    _shieldsSub.Dispose();
    if (_active && unit) {
        if (Health* health = unit->Health()) health->RemoveShields();
    }
    _breakVisual.Release(unit);
    _regenVisual.Release(unit);
    _active = false;
    _unit = nullptr;
}

void RestoreShieldsBooster::Reactivate(Unit* unit, bool) {
    if (!unit) return;
    _visual.Take(*unit, EffectData().activateEffectTemplate);
    if (Health* health = unit->Health()) health->RestoreShields(EffectData().restorePercent, true);
}

}  // namespace game
