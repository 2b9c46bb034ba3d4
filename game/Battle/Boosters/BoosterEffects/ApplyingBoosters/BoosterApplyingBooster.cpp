/*
 * Answers damage events by adding a configured list of boosters to one of the two units in the
 * hit. Reactivate picks the event from the trigger and keeps the subscription; the handler filters
 * by CanApply, slot and weapon type, packs the hit's values and chooses the receiver, and Apply
 * adds the effects. _unit doubles as the attached flag: Detach nulls it, and both handlers return
 * early without it. The stack count is read at the moment of the hit, so changing it affects later
 * applications and not effects already added.
 */
#include "game/Battle/Boosters/BoosterEffects/ApplyingBoosters/BoosterApplyingBooster.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/serialization/EnumNames.h"
#include "game/Battle/Boosters/BoosterEffects/ConfigurableBoosters/DotConfigurableBooster.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/Units/Unit.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"

namespace game {

namespace {

// Damage without a weapon reads as None, which the weapon type filter lets through.
WeaponType TypeOf(const DamageParams& damage) {
    return damage.Weapon ? damage.Weapon->_weaponType : WeaponType::None;
}

[[noreturn]] void ThrowOutOfRange(std::string_view what, std::int32_t value) {
    throw engine::ArgumentOutOfRangeException(std::string(what) + ": " + std::to_string(value));
}

}  // namespace

BoosterApplyingBooster::~BoosterApplyingBooster() = default;

void BoosterApplyingBooster::ChangeStackCount(float delta) {
    // With a maximum of 5, a count of 4 and a delta of 3 make 7, stored as 5; a delta of -6 makes
    // -2, stored as 0. With a maximum of 0 or less the sum is stored as it is.
    _stackCount += delta;
    const float maximum = EffectData().MaxStackCount();
    if (maximum > 0) _stackCount = std::clamp(_stackCount, 0.0f, maximum);
}

void BoosterApplyingBooster::Reactivate(Unit* unit, bool) {
    // The old subscriptions go first, so that after a null or different unit nothing still listens
    // to the previous one.
    Detach();
    _unit = unit;
    if (!unit) return;
    switch (EffectData().Trigger) {
        case BoosterApplicationTrigger::Attack:
            _dealDamage = unit->OnDealDamage.Subscribe([this](const DamageParams& d) { OnDealDamage(d); });
            break;
        case BoosterApplicationTrigger::GetHit:
            // A unit without Health stays attached but subscribes to nothing, and this is not an
            // error.
            if (Health* health = unit->Health())
                _takeDamage =
                    health->OnTakeDamage.Subscribe([this](const DamageParams& d) { OnTakeDamage(d); });
            break;
        case BoosterApplicationTrigger::CritAttack:
            _dealDamage = unit->OnDealDamage.Subscribe([this](const DamageParams& d) {
                if (d.IsCritical) OnDealDamage(d);
            });
            break;
        default:
            ThrowOutOfRange("Trigger", static_cast<std::int32_t>(EffectData().Trigger));
    }
}

void BoosterApplyingBooster::Stop(Unit*) {
    Detach();
}

void BoosterApplyingBooster::Detach() {
    _dealDamage.Dispose();
    _takeDamage.Dispose();
    _unit = nullptr;
}

bool BoosterApplyingBooster::IsTriggeredByApplicableSource(EquipType slot, WeaponType weaponType) const {
    const BoosterApplyingBoosterData& data = EffectData();
    if (data.OnlyApplyToSource && slot != SourceSlot()) return false;
    // The list restricts only when the weapon type is known, the list has entries and All is not
    // among them; in the other cases the slot test above decides alone.
    if (weaponType != WeaponType::None && !data.WeaponTypes.empty() &&
        std::find(data.WeaponTypes.begin(), data.WeaponTypes.end(), WeaponType::All) ==
            data.WeaponTypes.end())
        return std::find(data.WeaponTypes.begin(), data.WeaponTypes.end(), weaponType) !=
               data.WeaponTypes.end();
    return true;
}

void BoosterApplyingBooster::OnDealDamage(const DamageParams& damage) {
    if (!_unit || !CanApply() || !IsTriggeredByApplicableSource(damage.WeaponSlot, TypeOf(damage))) return;
    Unit* const self = _unit;
    ConfigurableBoosterParams params{damage.AppliedDamage, damage.IsCritical, 1.0f};
    if (damage.IsCritical)
        params.CritMultiplier = self->Parameters().GetCriticalHitMultiplier(damage.Weapon, damage.WeaponSlot);
    switch (EffectData().Target) {
        case BoosterApplicationTarget::AttackTarget:
            // The target may no longer exist when the hit is reported; then nothing is applied.
            if (Unit* target = damage.TargetUnit.Get()) Apply(*target, params);
            break;
        case BoosterApplicationTarget::AttackSource:
            Apply(*self, params);
            break;
        default:
            ThrowOutOfRange("Target", static_cast<std::int32_t>(EffectData().Target));
    }
}

void BoosterApplyingBooster::OnTakeDamage(const DamageParams& damage) {
    // Hits taken are tested with slot None, so with OnlyApplyToSource set they pass only if this
    // booster's own source slot is None as well.
    if (!_unit || !CanApply() || !IsTriggeredByApplicableSource(EquipType::None, TypeOf(damage))) return;
    Unit* const self = _unit;
    Unit* const attacker = damage.SourceUnit.Get();
    ConfigurableBoosterParams params{damage.AppliedDamage, damage.IsCritical, 1.0f};
    if (attacker)
        params.CritMultiplier =
            attacker->Parameters().GetCriticalHitMultiplier(damage.Weapon, damage.WeaponSlot);
    // Seen from the struck side the roles swap: AttackTarget is this booster's own unit and
    // AttackSource the other one.
    switch (EffectData().Target) {
        case BoosterApplicationTarget::AttackTarget:
            Apply(*self, params);
            break;
        case BoosterApplicationTarget::AttackSource:
            if (attacker) Apply(*attacker, params);
            break;
        default:
            ThrowOutOfRange("Target", static_cast<std::int32_t>(EffectData().Target));
    }
}

void BoosterApplyingBooster::Apply(Unit& receiver, const ConfigurableBoosterParams& params) {
    const BoosterApplyingBoosterData& data = EffectData();
    // Only whole stacks count: with 2.7 stacks, Stacks 3 and StacksLimit 5, whole is 2, so 6
    // stacks are added under a limit of 10.
    const auto whole = static_cast<std::int32_t>(std::trunc(_stackCount));
    const auto stacks = static_cast<float>(data.Stacks * whole);
    const auto stackLimit = static_cast<float>(data.StacksLimit * whole);
    for (const DefinitionReference<BoosterEffectData>& applied : data.AppliedBoosters) {
        if (!applied) continue;
        BoosterEffect* effect =
            receiver.AddEffect(applied.Get(), stacks, stackLimit, data.StackDuration, SourceSlot());
        // The cast yields null for a null effect or one of another type, so only damage over time
        // receives the hit's values.
        if (auto* dot = dynamic_cast<DotConfigurableBooster*>(effect))
            dot->SetParams(params.Damage, params.IsCrit, params.CritMultiplier);
    }
}

}  // namespace game
