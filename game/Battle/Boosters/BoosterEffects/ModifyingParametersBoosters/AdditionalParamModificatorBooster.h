#pragma once

#include "game/Battle/Boosters/BoosterEffects/ModifyingParametersBoosters/ParamModificatorBooster.h"
#include "game/Data/Booster/ModifyingParameters/AdditionalParamModificatorBoosterData.h"

namespace game {

// A modifier of the holder's second pass (after the regular folding); it belongs to no slot.
class AdditionalParamModificatorBooster final
    : public ModifyingParametersBooster<AdditionalParamModificatorBoosterData>,
      public IModifyParametersBoosterWithModificator {
public:
    AdditionalParamModificatorBooster(const AdditionalParamModificatorBoosterData& data,
                                      ILocksResolver& locksResolver, float stackCount)
        : ModifyingParametersBooster(data, locksResolver, stackCount, EquipType::None) {}

    // 0 unless its conditions hold; else value x stacks.
    float GetModifier() const override { return CanApply() ? EffectData().value * StackCount() : 0.0f; }
    // Only the parameter type and the kind count.
    bool ShouldApply(ParamType paramType, ModificatorType modificatorType, std::string_view,
                     const WeaponTagSet&, EquipType, WeaponType,
                     const IEntityWithModifiableParameters*) const override {
        return paramType == ParameterType() && modificatorType == ModificationType();
    }
};

}  // namespace game
