/*
 * Turns a unit's dealt-damage event into boosters on the unit that was hit. Activate and
 * OnScopeChanged subscribe; OnDealDamage then filters each hit by weapon, chance and target before
 * it adds effects. The stack count is read at the hit, so a change made between hits counts from
 * the next one.
 */
#include "game/Battle/Boosters/BoosterEffects/EventBoosters/OnHitBooster.h"

#include <algorithm>

#include "engine/random/Random.h"
#include "game/Battle/Units/IBattleContext.h"
#include "game/Battle/Units/Unit.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"

namespace game {

OnHitBooster::~OnHitBooster() = default;

void OnHitBooster::ChangeStackCount(float delta) {
    _stackCount += delta;
    const float maximum = EffectData().MaxStackCount();
    // A maximum of zero or less means no ceiling, but the floor of 0 stays: 2 stacks and a delta
    // of -3 give 0.
    _stackCount = maximum > 0 ? std::clamp(_stackCount, 0.0f, maximum) : std::max(_stackCount, 0.0f);
}

bool OnHitBooster::Listens() const {
    return IBattleContext::IsBattleScope(_scope) && CanApply();
}

void OnHitBooster::Activate(Unit* unit) {
    _unit = unit;
    if (!unit || !Listens()) return;
    _sub = unit->OnDealDamage.Subscribe([this](const DamageParams& d) { OnDealDamage(d); });
}

void OnHitBooster::OnScopeChanged(Unit* unit, engine::Container&) {
    if (!Listens()) return;
    _sub.Dispose();
    _unit = unit;
    if (unit) _sub = unit->OnDealDamage.Subscribe([this](const DamageParams& d) { OnDealDamage(d); });
}

void OnHitBooster::OnDealDamage(const DamageParams& damage) {
    const OnHitBoosterData& data = EffectData();
    if (!data.ShouldApplyTo(damage.Weapon ? damage.Weapon->_weaponType : WeaponType::None)) return;
    // The draw is made only for a chance below 1, so a certain application uses up no random
    // number.
    if (data.Chance < 1 && !(engine::Random::Value() < data.Chance)) return;
    Unit* target = damage.TargetUnit.Get();
    if (!target) return;
    for (const EffectToApply& entry : data.AppliedBoosters) {
        if (entry.Effect)
            target->AddEffect(entry.Effect.Get(), _stackCount * static_cast<float>(entry.Stacks),
                              SourceSlot());
    }
}

}  // namespace game
