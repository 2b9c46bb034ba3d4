/*
 * Both methods pass the skill's own definition as the target, so health and effect filter agree on
 * which modifiers count.
 */
#include "game/Skills/ShieldedHealthPassiveSkill.h"

#include "game/Data/Booster/ModifyingParameters/ModifyParametersOfEquipmentBoosterData.h"
#include "game/LocationObjects/Booster/BoosterEffects/Abstractions/BoosterEffect.h"
#include "game/Units/ParamsModifiers/PlayerBoosterEffectsHolder.h"

namespace game {

float ShieldedHealthPassiveSkill::Hp() const {
    float value = _baseHp;
    // Folded into `value` on every call; nothing is cached.
    if (_holder)
        _holder->ProcessParamForEntityWithModifiableParams(_definition, ParamType::MaxHealth, value,
                                                           EquipType::None);
    return value;
}

bool ShieldedHealthPassiveSkill::AcceptsEffect(const BoosterEffect& effect) const {
    // Effects with any other kind of data give null here and are refused.
    const auto* definition = dynamic_cast<const ModifyParametersOfEquipmentBoosterData*>(&effect.Data());
    return definition && definition->ShouldApplyTo(_definition, EquipType::None);
}

}  // namespace game
