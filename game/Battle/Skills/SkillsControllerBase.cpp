/*
 * Walks the equipped parts and finds the skill, level, tier and slot of each, for the controllers
 * that build skills from them. VisitSkills reports each find through a callback, and the
 * controller then calls RowFor to get the numbers for that level and tier.
 */
#include "game/Battle/Skills/SkillsControllerBase.h"

#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/Idle/Parts/IPartInventoryData.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Skills/BasePartSkillData.h"
#include "game/Data/Skills/PartSkillExtensions.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/Equipment/Parts/PartsUpgradeModule.h"

namespace game {

namespace {

// The gamepad and the gadgets have separate config types, hence the template. Null covers both a
// part without a config and a config without a skill.
template <class TConfig>
const BasePartSkillData* SkillOf(IDefinitionsProvider& definitions, const IPartInventoryData& part) {
    TConfig* config = nullptr;
    if (!definitions.TryGet<TConfig>(part.DefId(), config) || !config) return nullptr;
    return config->ActiveSkill.Get();
}

}  // namespace

// A plain function pointer with a context lets the header's template pass any callable while this
// body stays here. The context points to the caller's callable, so it must be used only during the
// walk.
void SkillsControllerCore::VisitSkills(void (*add)(void*, const BasePartSkillData&, int, PartTier, EquipType),
                                       void* context) const {
    // A default-constructed controller has none of these and visits nothing.
    if (!_equipmentModule || !DefinitionsProvider || !_upgradeModule) return;
    if (const IPartInventoryData* gamepad = _equipmentModule->PartIn(EquipType::PartGamepad)) {
        if (const BasePartSkillData* skill = SkillOf<GamepadPartDataConfig>(*DefinitionsProvider, *gamepad))
            add(context, *skill, _upgradeModule->GetCurrentLevel(*gamepad), gamepad->Tier(),
                EquipType::PartGamepad);
    }
    for (const auto& [part, slot] : _equipmentModule->GetGadgetParts()) {
        // Each gadget reports its own slot, so equal gadgets in two slots give two separate
        // skills.
        if (const BasePartSkillData* skill = SkillOf<GadgetPartDataConfig>(*DefinitionsProvider, *part))
            add(context, *skill, _upgradeModule->GetCurrentLevel(*part), part->Tier(), slot);
    }
}

const SkillUpgradesConfig* SkillsControllerCore::RowFor(const BasePartSkillData& data, int level,
                                                        PartTier tier) const {
    // The provider is dereferenced unchecked, so this may be called only on a controller built
    // with one.
    const SkillUpgradesConfig* row =
        PartSkillExtensions::GetSkillUpgradeConfigByLevel(&data, *DefinitionsProvider, level, tier);
    if (!row) {
        engine::Log::Error("The skill " + data.Id() + " is left out: its upgrade table has no row for tier " +
                           std::string(engine::EnumName(tier)) + " at level " + std::to_string(level));
    }
    return row;
}

bool SkillsControllerCore::TryGetTierIn(EquipType slot, PartTier& tier) const {
    const IPartInventoryData* part = _equipmentModule ? _equipmentModule->PartIn(slot) : nullptr;
    // On false the caller's tier is left as it was.
    if (!part) return false;
    tier = part->Tier();
    return true;
}

}  // namespace game
