/*
 * Works out the shield's health from its base value and the player's modifiers, and tells which
 * booster effects concern it.
 */
#include "game/Battle/Skills/ShieldedHealthPassiveSkill.h"

#include "game/Battle/Units/IPlayer.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"
#include "game/Battle/Units/Parameters/IParamsModifier.h"
#include "game/Data/Booster/ModifyingParameters/ModifyParametersOfEquipmentBoosterData.h"

namespace game {

float ShieldedHealthPassiveSkill::Hp() const {
    float value = _baseHp;
    if (_player)
        _player->ParamsModifier().ProcessParamForEntityWithModifiableParams(
            &SkillData(), ParamType::MaxHealth, value, EquipType::None);
    return value;
}

bool ShieldedHealthPassiveSkill::AcceptsEffect(const BoosterEffect& effect) const {
    // Effects whose definition is of another type are refused. The slot passed is EquipType::None,
    // as in Hp, so both ask about the skill itself, not about its source slot.
    const auto* definition = dynamic_cast<const ModifyParametersOfEquipmentBoosterData*>(&effect.Data());
    return definition && definition->ShouldApplyTo(&SkillData(), EquipType::None);
}

}  // namespace game
