/*
 * Deals timed damage to units in the hub's areas, taking the amount, the criticals and optionally
 * the tick rate from the owner's weapon parameters. CheckAttack decides when a tick is due,
 * TryDamageUnit tests one unit, and DamageUnit applies the hit with the amount from GetDamage and
 * CriticalTest. Initialize has to run first, since hits without an owner deal 0. One critical
 * accumulator serves all the units the hub hits.
 */
#include "game/Battle/DamageAreas/WeaponDamageAreaHub.h"

#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "engine/vfx/FeedbackPlayer.h"
#include "game/Battle/DamageAreas/DamageArea.h"
#include "game/Battle/Units/Parameters/IParamsModifier.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/Units/Unit.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"

namespace game {

void WeaponDamageAreaHub::Initialize(const BaseWeaponCharacteristics* weaponCharacteristics,
                                     EquipType weaponSlot, Unit* owner) {
    _weapon = weaponCharacteristics;
    _weaponSlot = weaponSlot;
    _owner = owner;
    if (_apsIncreasesTicks && _weapon) _attacksPerSecond = _weapon->attackSpeed;
}

void WeaponDamageAreaHub::CheckAttack() {
    if (!Player) return;
    if (!_apsIncreasesTicks) {
        DamageAreaHub::CheckAttack();
        return;
    }
    // Modifiers work on a local copy in each call, so they do not pile up in _attacksPerSecond.
    float rate = _attacksPerSecond;
    if (Unit* owner = _owner.Get()) {
        owner->Parameters().ParamsModifier().ProcessParam(
            ParamType::AttackSpeed, rate, _weaponSlot == EquipType::MainWeapon, _weapon, _weaponSlot);
    }
    Timer += static_cast<float>(engine::Time::DeltaTime());
    if (Timer > 1 / rate) {
        // The overshoot is dropped and a frame gives at most one tick: at rate 4 it comes in the
        // first frame past 0.25 s.
        Timer = 0;
        DamageEverythingPossible();
    }
}

bool WeaponDamageAreaHub::TryDamageUnit(Unit& unit, DamageArea& area, const engine::Vector3& pos) {
    const bool alive = unit.IsAlive();
    if (alive && area.IsInArea(pos, 1)) DamageUnit(unit);
    // A living unit outside the area also gives true.
    return alive;
}

void WeaponDamageAreaHub::DamageUnit(Unit& unit) {
    bool crit = false;
    const float d = GetDamage(crit);
    unit.GetDamage(d, 0, crit, DamageType::Weapon, DamageAreaHubSourceName, DamageAreaHubSourceName, _weapon,
                   _owner, _weaponSlot);
    InvokeOnDealDamage(unit, d);
    if (_shakeCameraOnImpact && _feedbackPlayer) _feedbackPlayer->PlayFeedbacks();
}

// CriticalTest scales d in place and moves the accumulator, so an extra call here counts as an
// extra hit.
float WeaponDamageAreaHub::GetDamage(bool& crit) {
    crit = false;
    Unit* owner = _owner.Get();
    if (!owner) return 0;
    float d = owner->Parameters().GetDamage(_weapon, _weaponSlot);
    crit = CriticalTest(d);
    return d;
}

bool WeaponDamageAreaHub::CriticalTest(float& damage) {
    Unit* owner = _owner.Get();
    if (!owner) return false;
    const float c = owner->Parameters().GetCriticalChance(_weapon, _weaponSlot);
    if (c <= 0) return false;
    _criticalHitChance += c;
    // Misses keep what they added, so a run of misses ends in a sure critical.
    const int roll = engine::Random::Range(1, 1000);
    if (!(_criticalHitChance > static_cast<float>(roll / 10))) return false;
    damage *= owner->Parameters().GetCriticalHitMultiplier(_weapon, _weaponSlot);
    // With c at 25, a first hit that rolls 240 (24 after the division) is critical and leaves the
    // accumulator at -75, so the next few hits cannot be.
    _criticalHitChance -= 100;
    return true;
}

}  // namespace game
