/*
 * SetParams works out one per-stack damage figure from the hit, and Tick counts down a delay and
 * deals the sum over the stack entries each time it runs out. Activate keeps the unit and starts
 * the first delay in full, so nothing is dealt at the moment of adding. The entries themselves
 * come from the base class through Stacks().
 */
#include "game/Battle/Boosters/BoosterEffects/ConfigurableBoosters/DotConfigurableBooster.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "game/Battle/Units/Parameters/IParamsModifier.h"

namespace game {

void DotConfigurableBooster::SetParams(float damage, bool isCrit, float critMultiplier) {
    const DotConfigurableBoosterData& data = EffectData();
    switch (data.ModificatorType) {
        case ModificatorType::Abs:
            // Only this kind looks at isCrit: a Modificator of 10 with a critMultiplier of 2 gives
            // 20 on a critical and 10 otherwise.
            _damage = isCrit ? data.Modificator * critMultiplier : data.Modificator;
            return;
        case ModificatorType::Pct:
        case ModificatorType::PctStack:
            _damage = data.Modificator * damage;
            return;
        case ModificatorType::InversePlus:
            // A hit of 100 with a Modificator of 1 gives 100 / 2 = 50 for each stack.
            _damage = damage / (data.Modificator + 1);
            return;
    }
    throw engine::ArgumentOutOfRangeException("ModificatorType: " + data.Id() + " has the modifier kind " +
                                              std::to_string(static_cast<int>(data.ModificatorType)));
}

void DotConfigurableBooster::Activate(Unit* unit) {
    if (!CanApply()) return;
    ConfigurableBooster::Activate(unit);
    _unit = unit;
    _currentDelay = EffectData().TickDelay;
}

float DotConfigurableBooster::CumulativeDamage() const {
    float total = 0;
    for (const TimedBoosterStack& entry : Stacks()) {
        float amount = _damage * entry.Stacks;
        if (EffectData().AffectedByBuffs && _casterEffectsHolder)
            _casterEffectsHolder->ProcessParam(ParamType::Damage, amount, true, nullptr, EquipType::None);
        total += amount;
    }
    return total;
}

bool DotConfigurableBooster::Tick(Unit* unit, float deltaTime) {
    if (!CanApply()) return false;
    Unit* target = _unit ? _unit : unit;
    _currentDelay -= deltaTime;
    // However long deltaTime is, one call deals at most one hit.
    if (_currentDelay <= 0) {
        if (target) {
            target->GetDamage(CumulativeDamage(), 0, false, DamageType::Weapon, Data().Id(),
                              target->UnitDamageTag(), nullptr, engine::Ref<Unit>(), SourceSlot());
        }
        // Time past the tick is not carried over.
        _currentDelay = EffectData().TickDelay;
    }
    // The base runs after the damage, so the sum above is taken before the base's own step for
    // this frame.
    return ConfigurableBooster::Tick(unit, deltaTime);
}

}  // namespace game
