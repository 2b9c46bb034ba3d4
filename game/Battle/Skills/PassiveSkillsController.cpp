/*
 * Turns the passive skill definitions of the equipped parts into skill objects. The constructor
 * starts the base class's rebuild, which calls CreateSkill for each passive definition it finds
 * and keeps what comes back. A new passive kind needs its own branch in CreateSkill.
 */
#include "game/Battle/Skills/PassiveSkillsController.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/serialization/MemberKinds.h"
#include "game/Battle/Skills/ShieldedHealthPassiveSkill.h"
#include "game/Battle/Units/IPlayer.h"
#include "game/Battle/Units/Unit.h"
#include "game/Data/Idle/SkillUpgradesConfig.h"
#include "game/Data/Skills/ActiveSkillsData.h"

namespace game {

PassiveSkillsController::PassiveSkillsController(EquipmentModule& equipmentModule,
                                                 IDefinitionsProvider& definitionsProvider,
                                                 PartsUpgradeModule& upgradeModule,
                                                 engine::Container& objectResolver, Unit& player)
    : SkillsControllerBase(equipmentModule, definitionsProvider, upgradeModule, objectResolver, player) {
    // The rebuild calls the virtual CreateSkill, which is pure in the base, so it has to start
    // from this constructor and not from the base one.
    UpdateSkills();
}

std::unique_ptr<IPartPassiveSkill<PartPassiveSkillData>> PassiveSkillsController::CreateSkill(
    const PartPassiveSkillData& data, int level, PartTier tier, EquipType source) {
    const SkillUpgradesConfig* row = RowFor(data, level, tier);
    // This comes before the check of the kind, so a definition without a row is skipped even when
    // its kind has no branch.
    if (!row) return nullptr;
    if (const auto* shielded = dynamic_cast<const ShieldedHealthPassiveSkillData*>(&data)) {
        // A row of another kind gives a shield with a base health of 0. A unit that isn't an
        // IPlayer gives the skill a null player, and its health then goes unmodified.
        const auto* numbers = dynamic_cast<const ShieldedHealthSkillUpgradesConfig*>(row);
        return std::make_unique<ShieldedHealthPassiveSkill>(*shielded,
                                                            numbers ? static_cast<float>(numbers->Hp) : 0,
                                                            tier, dynamic_cast<IPlayer*>(Player), source);
    }
    throw engine::ArgumentOutOfRangeException("Specified argument was out of the range of valid values. (" +
                                              engine::serialization::DemangledTypeName(typeid(data)) + ")");
}

}  // namespace game
