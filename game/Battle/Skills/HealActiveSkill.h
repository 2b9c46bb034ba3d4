#pragma once

#include "game/Battle/Skills/PartActiveSkill.h"
#include "game/Data/Idle/SkillUpgradesConfig.h"
#include "game/Data/Skills/ActiveSkillsData.h"

namespace game {

// Heals the player by a share of its maximum health plus a fixed amount, unforced (a shielded health
// ignores it).
class HealActiveSkill final : public PartActiveSkill<HealActiveSkillData> {
public:
    HealActiveSkill(const HealActiveSkillData& data, float cooldown, Unit& player,
                    const HealSkillUpgradesConfig& progression, PartTier tier, EquipType source);

    // maxHealth × HpPct (after skill-value modifiers) / 100 + HpAbs.
    float HealAmount() const;
    void Activate() override;

private:
    const HealSkillUpgradesConfig& _progression;
};

}  // namespace game
