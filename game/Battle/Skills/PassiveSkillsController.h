#pragma once

#include <memory>

#include "game/Battle/Skills/IPartPassiveSkill.h"
#include "game/Battle/Skills/SkillsControllerBase.h"
#include "game/Data/Skills/BasePartSkillData.h"

namespace game {

// The player's passive skills, made when the player is injected (in the battle and in the meta scene);
// the meta views call UpdateSkills when the equipment changes. The health, the parameters and the stat
// views ask it for the shielded-health skill with TryGetSkill.
class PassiveSkillsController final
    : public SkillsControllerBase<IPartPassiveSkill<PartPassiveSkillData>, PartPassiveSkillData> {
public:
    // A controller with no skills, which builds none.
    PassiveSkillsController() = default;
    // Builds the skills at once.
    PassiveSkillsController(EquipmentModule& equipmentModule, IDefinitionsProvider& definitionsProvider,
                            PartsUpgradeModule& upgradeModule, engine::Container& objectResolver,
                            Unit& player);

protected:
    // Null, after logging an error, for a missing row. Throws ArgumentOutOfRangeException naming the
    // definition's type for a kind without a branch.
    std::unique_ptr<IPartPassiveSkill<PartPassiveSkillData>> CreateSkill(const PartPassiveSkillData& data,
                                                                         int level, PartTier tier,
                                                                         EquipType source) override;
};

}  // namespace game
