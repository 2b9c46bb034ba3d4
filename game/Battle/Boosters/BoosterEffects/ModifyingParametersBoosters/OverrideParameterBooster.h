#pragma once

#include "game/Battle/Boosters/BoosterEffects/ModifyingParametersBoosters/ModifyingParametersBooster.h"
#include "game/Data/Booster/ModifyingParameters/OverrideParameterBoosterData.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"

namespace game {

// Replaces a parameter's value outright (a number, a flag or an enumeration) for the weapons and slot it
// touches; the modifier kind plays no part.
class OverrideParameterBooster final : public ModifyingParametersBooster<OverrideParameterBoosterData> {
public:
    OverrideParameterBooster(const OverrideParameterBoosterData& data, ILocksResolver& locksResolver,
                             float stackCount, EquipType sourceSlot)
        : ModifyingParametersBooster(data, locksResolver, stackCount, sourceSlot) {}

    bool ShouldApply(ParamType paramType, WeaponType weaponType, EquipType slot) const {
        const OverrideParameterBoosterData& data = EffectData();
        if (!CanApply() || paramType != data.parameterType || !data.ShouldApplyTo(weaponType)) return false;
        return !data.OnlyApplyToSource() || slot == SourceSlot();
    }

    // Writes the override into `value` when it applies and its parameter is of the asked kind.
    template <class T>
    bool TryOverride(ParamType paramType, const BaseWeaponCharacteristics* weapon, T& value,
                     EquipType slot) const {
        if (!ShouldApply(paramType, weapon ? weapon->_weaponType : WeaponType::None, slot)) return false;
        const auto* parameter = dynamic_cast<const IModifiableParameter<T>*>(EffectData().Parameter.get());
        if (!parameter) return false;
        value = parameter->Value;
        return true;
    }
};

}  // namespace game
