/*
 * Registers, type by type, what the skills need in the caller's FeatureTypes: the message sent on
 * a skill's use, the upgrade tables, the skill data records and the two part records that carry
 * skills. It ends by registering the unions of the upgrade tables.
 */
#include "game/Battle/Skills/SkillsInstaller.h"

#include "game/Battle/Units/SkillEvents.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Idle/SkillUpgradesConfig.h"
#include "game/Data/Skills/ActiveSkillsData.h"
#include "game/Data/Skills/AttachBoosterActiveSkillData.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

// Each type is a template argument, so nothing is discovered at run time: a type without its own
// line here is not registered by this method.
void SkillsInstaller::RegisterSkillsTypes(FeatureTypes& types) {
    types.Message<SkillUsedEvent>();
    types.Record<SpeedupSkillUpgradesConfig>();
    types.Record<ImpulseSkillUpgradesConfig>();
    types.Record<TurretSkillUpgradesConfig>();
    types.Record<HealSkillUpgradesConfig>();
    types.Record<DiscoSkillUpgradesConfig>();
    types.Record<CokeSkillUpgradesConfig>();
    types.Record<CritChanceUpSkillUpgradesConfig>();
    types.Record<DamageUpSkillUpgradesConfig>();
    types.Record<ShieldedHealthSkillUpgradesConfig>();
    types.Record<AttachBoosterActiveSkillData>();
    types.Record<AoeDamageActiveSkillData>();
    types.Record<DiscoActiveSkillData>();
    types.Record<HealActiveSkillData>();
    types.Record<ProjectileActiveSkillData>();
    types.Record<PushbackActiveSkillData>();
    types.Record<SpawnUnitActiveSkillData>();
    types.Record<ShieldedHealthPassiveSkillData>();
    types.Record<VFXConfig>();
    // The parts that carry the skills.
    types.Record<GadgetPartDataConfig>();
    types.Record<GamepadPartDataConfig>();
    // Takes no `types`, so what it registers does not go through the object passed in.
    RegisterSkillUpgradeUnions();
}

}  // namespace game
