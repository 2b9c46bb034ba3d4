/*
 * Applies the damage rules the attack kinds share, from the decision to attack down to the hit on
 * one target. Numbers are read from UnitParameters for the definition and slot whenever they are
 * needed; nothing is cached here. TryTakeDamage makes no critical decision itself, so a caller
 * settles that first, for example with CheckCritical, and passes in the damage and the flag. The
 * critical accumulator belongs to the behaviour and carries over from one decision to the next.
 */
#include "game/Battle/Weapons/WeaponAttackBehaviour.h"

#include <cmath>
#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/random/Random.h"
#include "engine/random/RandomGenerator.h"
#include "game/Battle/Units/IEnemy.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/Units/Unit.h"
#include "game/Data/Units/UnitCharacteristics.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"

namespace game {

// The parameters and the definition are kept by reference and the pool as a plain pointer, so they
// must outlive the behaviour.
WeaponAttackBehaviour::WeaponAttackBehaviour(UnitParameters& unitParameters, Unit* ownerUnit,
                                             std::string source,
                                             const BaseWeaponCharacteristics& characteristics, bool isMain,
                                             ObjectPool* pool, EquipType weaponSlot)
    : parameters(unitParameters),
      weaponCharacteristics(characteristics),
      owner(ownerUnit),
      _source(std::move(source)),
      _isMain(isMain),
      _pool(pool),
      _weaponSlot(weaponSlot),
      _random(&engine::Random::Generator()) {}

WeaponAttackBehaviour::~WeaponAttackBehaviour() = default;

Unit* WeaponAttackBehaviour::Owner() const {
    return owner.Get();
}

bool WeaponAttackBehaviour::CheckCanAttackConditions(Unit* target) {
    const Unit* unit = owner.Get();
    if (!unit || !unit->CanAttack()) return false;
    // IgnoreTargetAliveStatus also lets a null target through, so an attack of such a weapon
    // cannot rely on having one.
    return (target && target->IsAlive()) || weaponCharacteristics.IgnoreTargetAliveStatus;
}

float WeaponAttackBehaviour::GetParameter(ParamType type) {
    const BaseWeaponCharacteristics* w = &weaponCharacteristics;
    switch (type) {
        case ParamType::AttackSpeed:
            return parameters.GetAttackSpeed(w, _weaponSlot);
        case ParamType::Damage:
            return parameters.GetDamage(w, _weaponSlot);
        case ParamType::CriticalHitChance:
            return parameters.GetCriticalChance(w, _weaponSlot);
        case ParamType::CriticalHitMultiplier:
            return parameters.GetCriticalHitMultiplier(w, _weaponSlot);
        case ParamType::AttackDistance:
            return parameters.GetAttackDistance(w, _weaponSlot);
        case ParamType::DamageDistance:
            return parameters.GetDamageDistance(w, _weaponSlot);
        case ParamType::AoeRadius:
            return parameters.GetAoeRadius(w, _weaponSlot);
        case ParamType::SprayLength:
            return parameters.GetSprayLength(BaseWeaponCharacteristics::As<SprayWeaponCharacteristic>(w),
                                             _weaponSlot);
        case ParamType::AoeDamage:
            return parameters.GetAoeDamage(w, _weaponSlot);
        case ParamType::BallisticPerShootDelay:
            return parameters.GetBallisticPerShootDelay(w, _weaponSlot);
        default:
            throw engine::NotImplementedException("A weapon does not read the parameter " +
                                                  std::string(engine::EnumName(type)));
    }
}

// A chance of 25 wins on rolls 0.1 to 24.9 and loses on 25.0, because the comparison is strict.
bool WeaponAttackBehaviour::IsCritical(float chance) {
    return chance > static_cast<float>(_random->Next(1, 1000)) / 10.0f;
}

bool WeaponAttackBehaviour::CheckCritical(float& damage) {
    const float chance = GetParameter(ParamType::CriticalHitChance);
    // A chance of zero or less leaves the accumulator as it was and draws no random number.
    if (chance <= 0) return false;
    // The chance is added before the roll, so each miss makes the next critical likelier. With a
    // chance of 30 from 0, a roll of 45.0 misses at 30, and the same roll hits at 60 on the next
    // call.
    criticalHitChance += chance;
    const float roll = static_cast<float>(_random->Next(1, 1000)) / 10.0f;
    if (!(criticalHitChance > roll)) return false;
    damage *= GetParameter(ParamType::CriticalHitMultiplier);
    // Subtracting 100 instead of resetting keeps the long-run rate near the chance. A hit at 60
    // leaves -40, so with a chance of 30 the next call reaches only -10 and cannot be critical.
    criticalHitChance -= 100;
    return true;
}

bool WeaponAttackBehaviour::CheckTarget(const Unit* target) {
    return target && target->IsCanBeTarget() && target->IsAlive();
}

// The target must not be null; TryTakeDamage makes sure of that by calling CheckTarget first.
// Height is ignored. With a distance of 5 and a size of 1, offsets of 3 and 4 give 5, within the
// limit of 6.
bool WeaponAttackBehaviour::CheckAttackDistance(const Unit* target) {
    const float distance = GetParameter(ParamType::DamageDistance);
    // This comes before the owner check, so an unlimited weapon can still hit once its owner is
    // gone.
    if (distance < 0) return true;
    Unit* unit = owner.Get();
    const engine::Transform* hitPoint = target->HitPoint();
    if (!unit) return false;
    const engine::Vector3 from = unit->GetTransform().Position();
    const engine::Vector3 to = hitPoint ? hitPoint->Position() : target->GetTransform().Position();
    const float dx = to.x - from.x;
    const float dz = to.z - from.z;
    return std::sqrt(dx * dx + dz * dz) <= distance + target->Size();
}

bool WeaponAttackBehaviour::TryTakeDamage(Unit* target, float damage, std::int32_t knockBackForce,
                                          bool isCritical, const BaseWeaponCharacteristics* weapon,
                                          Unit*& u) {
    u = nullptr;
    if (!CheckTarget(target) || !CheckAttackDistance(target)) return false;
    Unit* source = owner.Get();
    // Damage by tag follows the target's own tag, as shells and explosions read it.
    if (source && dynamic_cast<IEnemy*>(target))
        source->Parameters().ProcessDamageByTag(target->UnitDamageTag(), damage, _weaponSlot);
    const bool landed = target->GetDamage(damage, knockBackForce, isCritical, DamageType::Weapon, _source,
                                          source ? source->UnitDamageTag() : std::string_view(), weapon,
                                          engine::Ref<Unit>(source), _weaponSlot);
    // Set even when the hit was refused: u tells the caller which target passed the checks, not
    // that damage landed.
    u = target;
    // An enemy whose hits hurt itself pays for each hit that landed.
    if (const auto* enemy = dynamic_cast<IEnemy*>(source);
        landed && enemy && enemy->Characteristics().ReverseDamageEnabled()) {
        // The payback calls GetDamage directly, so the target and distance checks do not apply to
        // it. It carries no knock-back, critical flag or weapon, and names the owner itself as the
        // attacker.
        source->GetDamage(static_cast<float>(enemy->Characteristics().ReverseDamage()), 0, false,
                          DamageType::Weapon, "ReverseDamage", target->UnitDamageTag(), nullptr,
                          engine::Ref<Unit>(source), _weaponSlot);
    }
    return true;
}

}  // namespace game
