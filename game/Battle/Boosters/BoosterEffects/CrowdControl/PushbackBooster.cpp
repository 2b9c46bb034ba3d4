/*
 * Builds a pushback skill around the player and fires it within Activate. The equipped gadget
 * parts supply a level and a tier, these select a row of push numbers, and the skill is then
 * constructed, injected, initialized and fired in that order. If no fitting row is found, an error
 * is logged and no skill is built.
 */
#include "game/Battle/Boosters/BoosterEffects/CrowdControl/PushbackBooster.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/serialization/EnumNames.h"
#include "game/Battle/Skills/PushbackActiveSkill.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/IPlayer.h"
#include "game/Battle/Units/Unit.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/Idle/Parts/IPartInventoryData.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Idle/SkillUpgradesConfig.h"
#include "game/Data/Skills/PartSkillExtensions.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/Equipment/Parts/PartsUpgradeModule.h"

namespace game {

PushbackBooster::PushbackBooster(const PushbackBoosterData& data, ILocksResolver& locksResolver,
                                 IDefinitionsProvider& definitionsProvider, EquipmentModule& equipmentModule,
                                 PartsUpgradeModule& upgradeModule, engine::Container& objectResolver,
                                 EquipType sourceSlot)
    : TypedBoosterEffect(data, locksResolver, sourceSlot),
      _definitionsProvider(definitionsProvider),
      _equipmentModule(equipmentModule),
      _upgradeModule(upgradeModule),
      _objectResolver(objectResolver) {}

PushbackBooster::~PushbackBooster() = default;

void PushbackBooster::Activate(Unit* unit) {
    const PushbackActiveSkillData* skill = EffectData().PushbackData.Get();
    // The skill data may be null and the unit may be no player; either way the booster ends here
    // without an error.
    if (!CanApply() || !dynamic_cast<IPlayer*>(unit) || !skill) return;

    int level = 0;
    PartTier tier = PartTier::Tier1;
    for (const auto& [part, slot] : _equipmentModule.GetGadgetParts()) {
        GadgetPartDataConfig* gadget = nullptr;
        if (!part || !_definitionsProvider.TryGet<GadgetPartDataConfig>(part->DefId(), gadget) || !gadget)
            continue;
        // A gadget counts when its active skill is of the pushback type, even if that is a
        // different definition from this booster's own. Its level and tier are then used with the
        // booster's skill data.
        if (!dynamic_cast<const PushbackActiveSkillData*>(gadget->ActiveSkill.Get())) continue;
        level = _upgradeModule.GetCurrentLevel(*part);
        tier = part->Tier();
        // The first matching gadget wins, and later ones are not looked at.
        break;
    }

    // The cast gives null both for a null row and for a row of another upgrade kind, so the check
    // below covers both.
    const auto* row = dynamic_cast<const ImpulseSkillUpgradesConfig*>(
        PartSkillExtensions::GetSkillUpgradeConfigByLevel(skill, _definitionsProvider, level, tier));
    if (!row) {
        engine::Log::Error(EffectData().Id() + ": the skill " + skill->Id() + " has no push row for tier " +
                           std::string(engine::EnumName(tier)) + " at level " + std::to_string(level) +
                           "; nothing is pushed");
        return;
    }
    // Distance and height come from the upgrade row, the rest from the skill definition. A skill
    // from an earlier activation is destroyed only once the new one is built.
    _skill = std::make_unique<PushbackActiveSkill>(*skill, 1.0f, *unit, row->PushDistance, row->PushHeight,
                                                   tier, EquipType::None, nullptr,
                                                   _objectResolver.TryResolve<EnemiesContainer>());
    // Injection comes before Initialize, so what the container supplies is in place when the skill
    // sets itself up.
    _objectResolver.Inject(*_skill);
    _skill->Initialize();
    _skill->ActivateFake();
}

}  // namespace game
