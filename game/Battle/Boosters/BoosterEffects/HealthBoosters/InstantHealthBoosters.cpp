/*
 * Works out and delivers one-off damage and healing to a unit. The two fixed-amount boosters run
 * Act on activation, while the percentage one waits for its first tick, so stack changes made
 * before then still count. With affectedByBuffs and a caster, the amount first goes through the
 * caster's modifiers, which rewrite it in place.
 */
#include "game/Battle/Boosters/BoosterEffects/HealthBoosters/InstantHealthBoosters.h"

#include <algorithm>
#include <cmath>

#include "engine/async/Delay.h"
#include "engine/async/Task.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/Parameters/IParamsModifier.h"
#include "game/Battle/Units/Unit.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

namespace {

// Keeps the look for `seconds`, then returns it to the pool unless either has gone meanwhile.
engine::Task<void> ReturnLater(engine::Ref<engine::Transform> visual, engine::Ref<ObjectPool> pool,
                               float seconds) {
    // Both references are checked only after the wait, since the look or the pool may be gone by
    // then.
    co_await engine::Delay(seconds);
    if (ObjectPool* target = pool.Get(); target && visual) target->Release(visual.Get());
}

}  // namespace

void InstantDamageHealthChangeBooster::Act(Unit& unit) {
    const InstantDamageHealthChangeBoosterData& data = EffectData();
    // The sign in the definition is dropped and rounding comes last: with no modifiers, -12.5
    // deals 12.
    float amount = std::fabs(data.amount);
    if (data.affectedByBuffs && Caster())
        Caster()->ProcessParam(ParamType::Damage, amount, true, nullptr, EquipType::None);
    unit.GetDamage(std::trunc(amount), 0, false, DamageType::Weapon, data.Id(), unit.UnitDamageTag(), nullptr,
                   engine::Ref<Unit>(), EquipType::None);
}

void InstantHealthChangeBooster::Act(Unit& unit) {
    const InstantHealthChangeBoosterData& data = EffectData();
    float amount = std::fabs(data.instantCount);
    if (data.affectedByBuffs && Caster())
        Caster()->ProcessParam(ParamType::HealthChangeInstantCount, amount, true, nullptr, EquipType::None);
    if (Health* health = unit.Health()) health->SetHeal(std::trunc(amount), false);
}

void InstantHealthChangePctBooster::ChangeStackCount(float delta) {
    _stackCount += delta;
    const float maximum = EffectData().MaxStackCount();
    // With a maximum of 5, 4 stacks plus 3 give 5; with a maximum of 0 they give 7. Neither case
    // goes below 0.
    _stackCount = maximum > 0 ? std::clamp(_stackCount, 0.0f, maximum) : std::max(_stackCount, 0.0f);
}

bool InstantHealthChangePctBooster::Tick(Unit* unit, float) {
    if (!CanApply() || !unit) return false;
    const InstantHealthChangePctBoosterData& data = EffectData();
    _visual.Take(*unit, data.activateEffectTemplate);
    float heal = data.instantCount;
    if (data.affectedByBuffs && _caster)
        _caster->ProcessParam(ParamType::HealthChangePctInstantCount, heal, true, nullptr, SourceSlot());
    if (Health* health = unit->Health())
        health->SetHeal(heal * (health->MaxValue() * _stackCount), data.Force);
    return false;
}

void InstantHealthChangePctBooster::Stop(Unit* unit) {
    // Detaching hands the look over to this call, so the delayed return doesn't depend on the
    // booster still existing.
    engine::Ref<engine::Transform> visual = _visual.Detach();
    if (!visual) return;
    ObjectPool* pool = unit ? unit->Pool() : nullptr;
    if (EffectData().EffectDuration > 0 && pool) {
        ReturnLater(visual, engine::Ref<ObjectPool>(pool), EffectData().EffectDuration).Forget();
    } else if (pool) {
        pool->Release(visual.Get());
    }
}

}  // namespace game
