/*
 * Registers the concrete skill upgrade rows under their active or passive base, so that a value
 * held as the base can be written and read back as its real kind.
 */
#include "game/Data/Idle/SkillUpgradesConfig.h"

#include "engine/serialization/Subtypes.h"

namespace game {

void RegisterSkillUpgradeUnions() {
    // Tags identify the row kind in binary data, so changing or reusing a number would make data
    // already written read as another kind. Numbering is separate for each base, which is why 0
    // appears again for the passive rows.
    engine::RegisterUnionTag<ActiveSkillUpgradesConfig, SpeedupSkillUpgradesConfig>(0);
    engine::RegisterUnionTag<ActiveSkillUpgradesConfig, ImpulseSkillUpgradesConfig>(1);
    engine::RegisterUnionTag<ActiveSkillUpgradesConfig, TurretSkillUpgradesConfig>(2);
    engine::RegisterUnionTag<ActiveSkillUpgradesConfig, HealSkillUpgradesConfig>(3);
    engine::RegisterUnionTag<ActiveSkillUpgradesConfig, DiscoSkillUpgradesConfig>(4);
    engine::RegisterUnionTag<ActiveSkillUpgradesConfig, CokeSkillUpgradesConfig>(5);
    engine::RegisterUnionTag<ActiveSkillUpgradesConfig, CritChanceUpSkillUpgradesConfig>(6);
    engine::RegisterUnionTag<ActiveSkillUpgradesConfig, DamageUpSkillUpgradesConfig>(7);
    // The base of the attach-booster rows is a subtype without a tag: writing it through the union fails.
    engine::RegisterSubtype<ActiveSkillUpgradesConfig, AttachBoosterSkillUpgradesConfigBase>();
    engine::RegisterUnionTag<PassiveSkillUpgradesConfig, ShieldedHealthSkillUpgradesConfig>(0);
}

}  // namespace game
