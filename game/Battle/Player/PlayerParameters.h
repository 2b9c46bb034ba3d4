#pragma once

#include <vector>

#include "game/Battle/Units/Parameters/UnitParameters.h"

namespace game {

class BoosterEffectData;
class EquipmentModule;
class IDefinitionsProvider;
class IPartInventoryData;
class ParamModificatorBoosterData;
class PassiveSkillsController;
class PlayerBoosterEffectsHolder;

// The player's parameters: the base values come from the stats of the equipped parts, the gadgets add
// their percentages, the gamepad scales the attack speed, and the additional effects run after the
// folding. A shielded-health skill replaces the health. Main thread.
class PlayerParameters final : public UnitParameters {
public:
    // `passiveSkills` may be null.
    PlayerParameters(const UnitCharacteristics& characteristics, const BaseWeaponCharacteristics* mainWeapon,
                     IParamsModifier& paramsModifier, EquipmentModule& equipmentModule,
                     PassiveSkillsController* passiveSkills, IDefinitionsProvider& definitions);

    // The player's holder when it is the modifier source, else null.
    game::PlayerBoosterEffectsHolder* PlayerBoosterEffectsHolder() const { return _holder; }

    // Throws KeyNotFoundException naming the slot and the stat when no part in PartBody has a MaxHealth
    // stat (without a shielded-health skill).
    float MaxHealth() override;
    float ExpModifier() override;
    float ExpModifierPerWave() override;
    float CoinModifier() override;
    float CoinModifierPerWave() override;
    float HpRegen() override;
    std::int32_t GetAvailableEnergy() override;
    std::int32_t GetEquippedEnergy() override;
    float LevelScrollingSpeedModifier() override;
    // The Damage stat of the part in `slot`; throws KeyNotFoundException naming both without one.
    float GetDamage(const BaseWeaponCharacteristics* weapon, EquipType slot) override;
    // A given damage folded as the player's damage; not cached.
    float GetDamage(float damage, const BaseWeaponCharacteristics* weapon, EquipType slot);
    float GetAttackSpeed(const BaseWeaponCharacteristics* weapon, EquipType slot) override;
    float GetSprayAps(const SprayWeaponCharacteristic* weapon, EquipType slot) override;
    float GetCriticalChance(const BaseWeaponCharacteristics* weapon, EquipType slot) override;
    float GetCriticalHitMultiplier(const BaseWeaponCharacteristics* weapon, EquipType slot) override;
    // The health without in-run upgrades (the attach-skill boosters and the in-run MaxHealth booster left
    // out). Also throws KeyNotFoundException when the in-run stats have no MaxHealth entry.
    float GetBaseHealth() override;
    // Attacks per second without the gamepad, through the holder with `excluded` left out, times damage.
    float GetWeaponDPS(const BaseWeaponCharacteristics* weapon, EquipType slot,
                       const std::vector<const BoosterEffectData*>& excluded);
    // The expected damage of a hit with the critical chance and multiplier.
    void ProcessCrit(const BaseWeaponCharacteristics* weapon, EquipType slot, float& damage);
    // The summed damage per second of the equipped weapons.
    float GetCumulativeDamage();
    bool TryGetDamage(float baseDamage, const BaseWeaponCharacteristics* weapon, EquipType slot,
                      float& damage) override {
        damage = GetDamage(baseDamage, weapon, slot);
        return true;
    }
    bool TryGetCumulativeDamage(float& value) override {
        value = GetCumulativeDamage();
        return true;
    }
    // What `stacks` stacks of the effect of `definition` add to MaxHealth.
    float GetMaxHealthIncrease(const ParamModificatorBoosterData* definition, float stacks);

private:
    // value x (1 + the sum of `type` over the gadget parts / 100).
    float GadgetPercent(ParamType type, float value) const;
    float GadgetSum(ParamType type) const;
    float GadgetOrGamepadSum(ParamType type) const;
    float Additional(ParamType type, float value, EquipType slot, const BaseWeaponCharacteristics* weapon);
    // The MaxHealth stat of the body part; throws naming the slot and the stat.
    float BodyMaxHealth() const;
    // The shielded-health skill's health, when the player has that skill.
    bool TryShieldedHealth(float& hp) const;
    float StatModifier(ParamType type);
    float AttackSpeedBase(const BaseWeaponCharacteristics* weapon) const;
    float DamageOf(float damage, const BaseWeaponCharacteristics* weapon, EquipType slot);
    std::int32_t EnergySum(ParamType type);
    std::vector<const BoosterEffectData*> AttachSkillBoosters() const;

    EquipmentModule& _equipmentModule;
    PassiveSkillsController* _passiveSkills;
    IDefinitionsProvider& _definitions;
    game::PlayerBoosterEffectsHolder* _holder;
};

}  // namespace game
