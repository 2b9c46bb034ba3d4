#pragma once

#include <memory>

#include "game/Battle/Skills/SkillsControllerBase.h"
#include "game/Battle/Units/IPartActiveSkill.h"

namespace game {

// The battle player's active skills: made when the battle player starts, disposed when it is destroyed.
// The HUD makes one button per skill in Skills' order; auto play picks a use rule by kind.
class ActiveSkillsController final
    : public SkillsControllerBase<IPartActiveSkill<PartActiveSkillData>, PartActiveSkillData> {
public:
    // Builds the skills at once.
    ActiveSkillsController(EquipmentModule& equipmentModule, IDefinitionsProvider& definitionsProvider,
                           PartsUpgradeModule& upgradeModule, engine::Container& objectResolver,
                           Unit& player);

protected:
    // Null, after logging an error, for a missing row or a definition without the tier's unit or weapon.
    // Throws ArgumentOutOfRangeException naming the definition's type for a kind without a branch.
    std::unique_ptr<IPartActiveSkill<PartActiveSkillData>> CreateSkill(const PartActiveSkillData& data,
                                                                       int level, PartTier tier,
                                                                       EquipType source) override;
};

}  // namespace game
