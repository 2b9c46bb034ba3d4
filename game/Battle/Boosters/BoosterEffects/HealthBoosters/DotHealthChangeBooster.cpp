/*
 * Deals damage to a unit in a fixed number of separate ticks. Two clocks run side by side:
 * _delayLeft and _ticksLeft decide when damage falls and when the booster ends, while _timeLeft
 * only feeds the time shown to callers.
 */
#include "game/Battle/Boosters/BoosterEffects/HealthBoosters/DotHealthChangeBooster.h"

#include <algorithm>
#include <cmath>

#include "game/Battle/Units/Parameters/IParamsModifier.h"
#include "game/Battle/Units/Unit.h"

namespace game {

int DotHealthChangeBooster::TimeLeft() const {
    return static_cast<int>(std::ceil(_timeLeft));
}

float DotHealthChangeBooster::NormalizedTime() const {
    const float total = EffectData().TotalTime() * _stackCount;
    return total != 0 ? _timeLeft / total : 0.0f;
}

void DotHealthChangeBooster::Activate(Unit* unit) {
    if (!CanApply()) return;
    _delayLeft = EffectData().tickDelay;
    Reactivate(unit, false);
}

void DotHealthChangeBooster::Reactivate(Unit* unit, bool) {
    if (unit) _visual.Take(*unit, EffectData().activateEffectTemplate);
    _timeLeft = EffectData().TotalTime() * _stackCount;
    // With a total of 0 a fresh booster keeps zero ticks, so its first Tick returns false.
    if (_timeLeft != 0) _ticksLeft = EffectData().tickCount;
}

bool DotHealthChangeBooster::Tick(Unit* unit, float deltaTime) {
    // Only time that was really waited is taken off. With 0.2 s of delay left and a 0.5 s frame,
    // this drops by 0.2, and the other 0.3 s is not carried into the next delay. It must run
    // before _delayLeft changes.
    _timeLeft -= std::min(deltaTime, _delayLeft);
    _delayLeft -= deltaTime;
    if (_delayLeft > 0 || _ticksLeft <= 0) return _ticksLeft > 0;
    const DotHealthChangeBoosterData& data = EffectData();
    // The sign of count is ignored: -3 with 2 stacks gives 6. Modifiers then apply, and the
    // fraction is cut off last, so 7.9 deals 7.
    float amount = std::fabs(_stackCount * static_cast<float>(data.count));
    if (data.affectedByBuffs && _caster)
        _caster->ProcessParam(ParamType::Damage, amount, true, nullptr, EquipType::None);
    if (unit) {
        unit->GetDamage(std::trunc(amount), 0, false, DamageType::Weapon, data.Id(), unit->UnitDamageTag(),
                        nullptr, engine::Ref<Unit>(), EquipType::None);
    }
    // The tick is used up even when there was no unit to damage.
    --_ticksLeft;
    _delayLeft = data.tickDelay;
    return _ticksLeft > 0;
}

void DotHealthChangeBooster::Stop(Unit* unit) {
    _ticksLeft = 0;
    _timeLeft = 0;
    _visual.Release(unit);
}

}  // namespace game
