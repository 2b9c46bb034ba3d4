#pragma once

#include "game/Skills/PassiveSkillsController.h"

namespace game {

class BoosterEffect;
class IEntityWithModifiableParameters;
class PlayerBoosterEffectsHolder;

// The passive skill that replaces the player's health by a shield of its own: its health comes from the
// skill, and only the modifiers aimed at the skill change it.
class ShieldedHealthPassiveSkill final : public PassiveSkill {
public:
    // `definition` is the skill's definition, the entity its modifiers name; `holder` may be null.
    ShieldedHealthPassiveSkill(float baseHp, const IEntityWithModifiableParameters* definition,
                               PlayerBoosterEffectsHolder* holder)
        : _baseHp(baseHp), _definition(definition), _holder(holder) {}

    // The base health folded by the holder's modifiers of MaxHealth aimed at the skill; the base
    // health without a holder.
    float Hp() const;
    // Whether an effect of the holder is aimed at the skill (the health reacts only to those).
    bool AcceptsEffect(const BoosterEffect& effect) const;

private:
    float _baseHp;
    const IEntityWithModifiableParameters* _definition;
    PlayerBoosterEffectsHolder* _holder;
};

}  // namespace game
