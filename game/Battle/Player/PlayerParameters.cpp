/*
 * Computes the player's stats in stages: a base from part stats, weapon data or a constant, then
 * the folded effects, then the gadget percentage for stats that have one, and last the additional
 * effects. Results that go through Scalar or PerSlot are cached, so a change of parts or effects
 * must be followed by clearing the cache. The estimate of total damage per second is built on top
 * of these stats, with some boosters left out of its attack speed.
 */
#include "game/Battle/Player/PlayerParameters.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/serialization/EnumNames.h"
#include "game/Battle/Player/PlayerBoosterEffectsHolder.h"
#include "game/Battle/Skills/PassiveSkillsController.h"
#include "game/Battle/Skills/ShieldedHealthPassiveSkill.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/Idle/IdleParamsConfig.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Data/Skills/AttachBoosterActiveSkillData.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"

namespace game {
namespace {

[[noreturn]] void ThrowMissingStat(EquipType slot, ParamType stat) {
    throw engine::KeyNotFoundException("The player has no part in the slot " +
                                       std::string(engine::EnumToString(slot)) + " with a " +
                                       std::string(engine::EnumToString(stat)) + " stat");
}

// An empty slot and a part without the stat both end in the exception, so no caller folds effects
// onto a silent 0.
float StatOf(const EquipmentModule& equipment, EquipType slot, ParamType stat) {
    const IPartInventoryData* part = equipment.PartIn(slot);
    float value = 0;
    if (!part || !part->TryGetStat(stat, value)) ThrowMissingStat(slot, stat);
    return value;
}

}  // namespace

// `_holder` is `paramsModifier` itself, seen as its concrete type. It is null for another kind of
// modifier, so the methods that need exclusions or stack switching test it first.
PlayerParameters::PlayerParameters(const UnitCharacteristics& characteristics,
                                   const BaseWeaponCharacteristics* mainWeapon,
                                   IParamsModifier& paramsModifier, EquipmentModule& equipmentModule,
                                   PassiveSkillsController* passiveSkills, IDefinitionsProvider& definitions)
    : UnitParameters(characteristics, mainWeapon, paramsModifier),
      _equipmentModule(equipmentModule),
      _passiveSkills(passiveSkills),
      _definitions(definitions),
      _holder(dynamic_cast<game::PlayerBoosterEffectsHolder*>(&paramsModifier)) {}

// Gadgets without the stat are skipped. With none left the sum is 0, which GadgetPercent turns
// into a factor of 1.
float PlayerParameters::GadgetSum(ParamType type) const {
    float sum = 0;
    _equipmentModule.ForEachPart([&](const IPartInventoryData& part, EquipType slot) {
        float value = 0;
        if (EquipmentModule::IsGadget(slot) && part.TryGetStat(type, value)) sum += value;
    });
    return sum;
}

float PlayerParameters::GadgetOrGamepadSum(ParamType type) const {
    float sum = 0;
    _equipmentModule.ForEachPart([&](const IPartInventoryData& part, EquipType slot) {
        float value = 0;
        const bool counted = EquipmentModule::IsGadget(slot) || slot == EquipType::PartGamepad;
        if (counted && part.TryGetStat(type, value)) sum += value;
    });
    return sum;
}

// The percentages are added together, not compounded: gadgets with 10 and 15 turn 200 into 200 *
// 1.25 = 250.
float PlayerParameters::GadgetPercent(ParamType type, float value) const {
    return value * (1 + GadgetSum(type) / 100.0f);
}

// `value` is a copy that the modifier changes in place, so the caller has to use the returned
// result.
float PlayerParameters::Additional(ParamType type, float value, EquipType slot,
                                   const BaseWeaponCharacteristics* weapon) {
    ParamsModifier().ProcessAdditionalEffects(type, value, slot, weapon);
    return value;
}

float PlayerParameters::BodyMaxHealth() const {
    return StatOf(_equipmentModule, EquipType::PartBody, ParamType::MaxHealth);
}

// `hp` is written only when the result is true.
bool PlayerParameters::TryShieldedHealth(float& hp) const {
    ShieldedHealthPassiveSkill* skill = nullptr;
    if (!_passiveSkills || !_passiveSkills->TryGetSkill(skill)) return false;
    hp = skill->Hp();
    return true;
}

float PlayerParameters::MaxHealth() {
    float shielded = 0;
    // Checked outside the cached calculation, so the skill's current health is returned even when
    // an ordinary maximum is already cached.
    if (TryShieldedHealth(shielded)) return shielded;
    return Scalar(ParamType::MaxHealth, [this] {
        float value =
            Fold(ParamType::MaxHealth, BodyMaxHealth(), MainWeaponCharacteristics(), EquipType::PartBody);
        value = GadgetPercent(ParamType::MaxHealth, value);
        return Additional(ParamType::MaxHealth, value, EquipType::PartBody, nullptr);
    });
}

std::vector<const BoosterEffectData*> PlayerParameters::AttachSkillBoosters() const {
    std::vector<const BoosterEffectData*> boosters;
    for (const AttachBoosterActiveSkillData* skill : _definitions.GetAllOf<AttachBoosterActiveSkillData>()) {
        if (const BoosterEffectData* booster = skill->Booster.Get()) boosters.push_back(booster);
    }
    return boosters;
}

// Follows the stages of MaxHealth with its own list of excluded boosters. The result is not
// cached, because an entry under MaxHealth would mix up the two values.
float PlayerParameters::GetBaseHealth() {
    float shielded = 0;
    if (TryShieldedHealth(shielded)) return shielded;
    float value = BodyMaxHealth();
    const StatParamConfig* stat = _definitions.Get<IdleParamsConfig>().FindStat(ParamType::MaxHealth);
    if (!stat) throw engine::KeyNotFoundException("The in-run stats hold no entry of the type MaxHealth");
    std::vector<const BoosterEffectData*> excluded = AttachSkillBoosters();
    // An entry without a player booster is allowed and excludes nothing more; only a missing entry
    // throws.
    if (const ParamModificatorBoosterData* booster = stat->PlayerBooster.Get()) excluded.push_back(booster);
    if (_holder) {
        _holder->ProcessParam(ParamType::MaxHealth, EquipType::PartBody, value, nullptr, {}, WeaponType::None,
                              &excluded);
    } else {
        value = Fold(ParamType::MaxHealth, value, nullptr, EquipType::PartBody);
    }
    value = GadgetPercent(ParamType::MaxHealth, value);
    return Additional(ParamType::MaxHealth, value, EquipType::PartBody, nullptr);
}

float PlayerParameters::HpRegen() {
    // The base is the gadget sum itself, with no 1 added, so a player without such gadgets starts
    // from 0 and gets regeneration from effects alone.
    float value = FoldScalar(ParamType::HealthChangeCount, GadgetSum(ParamType::HealthChangeCount));
    return Additional(ParamType::HealthChangeCount, value, EquipType::None, nullptr);
}

// These stats are factors, and the parts hold fractions, not percentages: a gadget with 0.25 and a
// gamepad with 0.1 give a base of 1.35 before the effects.
float PlayerParameters::StatModifier(ParamType type) {
    return Scalar(type, [this, type] {
        const float value = FoldScalar(type, 1 + GadgetOrGamepadSum(type));
        return Additional(type, value, EquipType::None, nullptr);
    });
}

float PlayerParameters::ExpModifier() {
    return StatModifier(ParamType::ExperienceModifier);
}
float PlayerParameters::ExpModifierPerWave() {
    return StatModifier(ParamType::ExperienceModifierPerWave);
}
float PlayerParameters::CoinModifier() {
    return StatModifier(ParamType::CoinModifier);
}
float PlayerParameters::CoinModifierPerWave() {
    return StatModifier(ParamType::CoinModifierPerWave);
}

// The chance is in percent and is not limited here; ProcessCrit clamps it to 0..100 for its own
// use.
float PlayerParameters::GetCriticalChance(const BaseWeaponCharacteristics* weapon, EquipType slot) {
    return PerSlot(ParamType::CriticalHitChance, slot, [&] {
        const float value =
            Fold(ParamType::CriticalHitChance, GadgetSum(ParamType::CriticalHitChance), weapon, slot);
        return Additional(ParamType::CriticalHitChance, value, slot, weapon);
    });
}

float PlayerParameters::GetCriticalHitMultiplier(const BaseWeaponCharacteristics* weapon, EquipType slot) {
    return PerSlot(ParamType::CriticalHitMultiplier, slot, [&] {
        float value = Fold(ParamType::CriticalHitMultiplier, 1 + GadgetSum(ParamType::CriticalHitMultiplier),
                           weapon, slot);
        value = Additional(ParamType::CriticalHitMultiplier, value, slot, weapon);
        // Effects may push the multiplier below 1, but a critical hit must not deal less than a
        // normal one.
        return std::max(1.0f, value);
    });
}

// Spray weapons measure their rate in ticks per second, so that field replaces attackSpeed. A null
// weapon gives 0.
float PlayerParameters::AttackSpeedBase(const BaseWeaponCharacteristics* weapon) const {
    if (const auto* spray = dynamic_cast<const SprayWeaponCharacteristic*>(weapon))
        return spray->ticksPerSecond;
    return weapon ? weapon->attackSpeed : 0.0f;
}

float PlayerParameters::GetAttackSpeed(const BaseWeaponCharacteristics* weapon, EquipType slot) {
    // The key is the stat and the slot, without the weapon, so callers must pass the weapon that
    // belongs to the slot.
    return PerSlot(ParamType::AttackSpeed, slot, [&] {
        float value = AttackSpeedBase(weapon);
        float gamepad = 0;
        const IPartInventoryData* part = _equipmentModule.PartIn(EquipType::PartGamepad);
        // The gamepad stat is a factor: speed 2 with a gamepad of 1.5 gives 3, and a gadget sum of
        // 10 then makes it 3.3. Without the stat the speed is left alone, not multiplied by the 0
        // in `gamepad`.
        if (part && part->TryGetStat(ParamType::AttackSpeed, gamepad)) value *= gamepad;
        value = Fold(ParamType::AttackSpeed, value, weapon, slot);
        value = GadgetPercent(ParamType::AttackSpeed, value);
        return Additional(ParamType::AttackSpeed, value, slot, weapon);
    });
}

float PlayerParameters::GetSprayAps(const SprayWeaponCharacteristic* weapon, EquipType slot) {
    return GetAttackSpeed(weapon, slot);
}

float PlayerParameters::DamageOf(float damage, const BaseWeaponCharacteristics* weapon, EquipType slot) {
    float value = Fold(ParamType::Damage, damage, weapon, slot);
    value = GadgetPercent(ParamType::Damage, value);
    return Additional(ParamType::Damage, value, slot, weapon);
}

float PlayerParameters::GetDamage(const BaseWeaponCharacteristics* weapon, EquipType slot) {
    return PerSlot(ParamType::Damage, slot,
                   [&] { return DamageOf(StatOf(_equipmentModule, slot, ParamType::Damage), weapon, slot); });
}

float PlayerParameters::GetDamage(float damage, const BaseWeaponCharacteristics* weapon, EquipType slot) {
    // Goes around the cache, since the given damage is not part of the key and would overwrite the
    // damage of the slot's own part.
    return DamageOf(damage, weapon, slot);
}

std::int32_t PlayerParameters::EnergySum(ParamType type) {
    float sum = 0;
    _equipmentModule.ForEachPart([&](const IPartInventoryData& part, EquipType slot) {
        float value = 0;
        if (!part.TryGetStat(type, value)) return;
        // Each part is folded with its own slot and weapon data, so effects bound to a slot touch
        // only that part's share.
        sum += Fold(type, value, BaseWeaponCharacteristics::GetForPart(part, _definitions), slot);
    });
    // Rounded down once, after the summing: 3.6 and 2.7 give 6, where rounding each part would
    // give 5.
    return static_cast<std::int32_t>(std::floor(Additional(type, sum, EquipType::None, nullptr)));
}

std::int32_t PlayerParameters::GetAvailableEnergy() {
    return EnergySum(ParamType::PositiveEnergy);
}
std::int32_t PlayerParameters::GetEquippedEnergy() {
    return EnergySum(ParamType::NegativeEnergy);
}

float PlayerParameters::LevelScrollingSpeedModifier() {
    const float value = FoldScalar(ParamType::LevelScrollingSpeed, 0);
    return Additional(ParamType::LevelScrollingSpeed, value, EquipType::None, nullptr);
}

float PlayerParameters::GetWeaponDPS(const BaseWeaponCharacteristics* weapon, EquipType slot,
                                     const std::vector<const BoosterEffectData*>& excluded) {
    // Starts from the bare weapon speed, not GetAttackSpeed, whose result already holds the gadget
    // percentage that GetCumulativeDamage applies at the end. `excluded` affects only the speed;
    // GetDamage takes no such list.
    float attackSpeed = AttackSpeedBase(weapon);
    const WeaponType kind = weapon ? weapon->_weaponType : WeaponType::None;
    if (_holder) {
        _holder->ProcessParam(ParamType::AttackSpeed, slot, attackSpeed, nullptr, {}, kind, &excluded);
    } else {
        attackSpeed = Fold(ParamType::AttackSpeed, attackSpeed, weapon, slot);
    }
    return attackSpeed * GetDamage(weapon, slot);
}

void PlayerParameters::ProcessCrit(const BaseWeaponCharacteristics* weapon, EquipType slot, float& damage) {
    const float multiplier = GetCriticalHitMultiplier(weapon, slot);
    float chance = GetCriticalChance(weapon, slot);
    if (!(multiplier > 0)) return;
    chance = std::clamp(chance, 0.0f, 100.0f) / 100.0f;
    // The average over critical and normal hits: with a multiplier of 3 and a chance of 25, the
    // factor is 2 * 0.25 + 1 = 1.5, so 100 becomes 150.
    if (chance > 0) damage *= (multiplier - 1) * chance + 1;
}

float PlayerParameters::GetCumulativeDamage() {
    const std::vector<const BoosterEffectData*> excluded = AttachSkillBoosters();
    float sum = 0;
    for (const PartInSlot& entry : _equipmentModule.GetWeaponParts()) {
        const BaseWeaponCharacteristics* weapon =
            BaseWeaponCharacteristics::GetForPart(*entry.first, _definitions);
        float dps = GetWeaponDPS(weapon, entry.second, excluded);
        ProcessCrit(weapon, entry.second, dps);
        sum += dps;
    }
    // The percentage is the same for each weapon, so scaling the sum once equals scaling each
    // weapon's speed.
    return GadgetPercent(ParamType::AttackSpeed, sum);
}

// Measures the gain by switching the stacks off and on again around two reads: 100 without and 120
// with them gives 20. The order matters, as the stacks must end up enabled. With a shielded-health
// skill both reads return the skill's health, so the gain is 0 while that health stays the same.
float PlayerParameters::GetMaxHealthIncrease(const ParamModificatorBoosterData* definition, float stacks) {
    if (!_holder) return 0;
    _holder->SetBoosterStacksEnabled(false, definition, stacks);
    const float without = MaxHealth();
    _holder->SetBoosterStacksEnabled(true, definition, stacks);
    return MaxHealth() - without;
}

}  // namespace game
