#pragma once

#include "game/Battle/Skills/PartPassiveSkill.h"
#include "game/Data/Skills/ActiveSkillsData.h"

namespace game {

class BoosterEffect;
class IPlayer;

// The passive skill that replaces the player's health by a shield of its own: its health comes from the
// skill's row, and only the MaxHealth modifiers aimed at the skill change it.
class ShieldedHealthPassiveSkill final : public PartPassiveSkill<ShieldedHealthPassiveSkillData> {
public:
    // `player` may be null (the base health then stands).
    ShieldedHealthPassiveSkill(const ShieldedHealthPassiveSkillData& data, float hp, PartTier tier,
                               IPlayer* player, EquipType source)
        : PartPassiveSkill(data, tier, source), _player(player), _baseHp(hp) {}

    // The base health folded by the player's holder's MaxHealth modifiers aimed at the skill.
    float Hp() const;
    // Whether an effect of the holder is aimed at the skill (the health reacts only to those).
    bool AcceptsEffect(const BoosterEffect& effect) const;

private:
    IPlayer* _player;
    float _baseHp;
};

}  // namespace game
