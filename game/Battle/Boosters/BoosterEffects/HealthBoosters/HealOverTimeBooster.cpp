/*
 * Restores a share of a unit's maximum health in small portions, one per tick. Reactivate fixes
 * the total and restarts the clock, Tick pays out the part that matches the elapsed time, and Stop
 * clears the clock and releases the visual.
 */
#include "game/Battle/Boosters/BoosterEffects/HealthBoosters/HealOverTimeBooster.h"

#include <cmath>

#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/Parameters/IParamsModifier.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/Units/Unit.h"

namespace game {

int HealOverTimeBooster::TimeLeft() const {
    return static_cast<int>(std::ceil(_timeLeft));
}

float HealOverTimeBooster::NormalizedTime() const {
    const float duration = EffectData().Duration;
    return duration != 0 ? _timeLeft / duration : 0.0f;
}

void HealOverTimeBooster::Activate(Unit* unit) {
    // When the conditions are locked the time stays 0, so the first Tick returns false without
    // healing.
    if (CanApply()) Reactivate(unit, false);
}

void HealOverTimeBooster::Reactivate(Unit* unit, bool) {
    _timeLeft = EffectData().Duration;
    if (!unit) return;
    Health* health = unit->Health();
    // The percentage is used as a plain factor: 200 maximum health and 0.25 give a total of 50. A
    // unit without health gets 0.
    _totalHeal = health ? health->MaxValue() * EffectData().MaxHpPercentage : 0;
    _visual.Take(*unit, EffectData().ActivateEffectTemplate);
}

bool HealOverTimeBooster::Tick(Unit* unit, float deltaTime) {
    const HealOverTimeBoosterData& data = EffectData();
    if (unit && data.Duration > 0) {
        // A total of 50 over 5 s gives 1 for a 0.1 s frame. Modifiers are applied to each portion,
        // so a buff gained midway affects only the rest.
        float heal = _totalHeal * (deltaTime / data.Duration);
        if (data.AffectedByBuffs)
            unit->Parameters().ParamsModifier().ProcessParam(ParamType::HealthChangeCount, heal, true,
                                                             nullptr, EquipType::None);
        if (Health* health = unit->Health()) health->SetHeal(heal, false);
    }
    _timeLeft -= deltaTime;
    return _timeLeft > 0;
}

void HealOverTimeBooster::Stop(Unit* unit) {
    _timeLeft = 0;
    _visual.Release(unit);
}

}  // namespace game
