#pragma once

#include <vector>

#include "game/Data/Idle/Parts/PartTier.h"

namespace game {

class AoeDamageActiveSkillData;
class AttachBoosterActiveSkillData;
class AttachBoosterSkillUpgradesConfigBase;
class BasePartSkillData;
class BaseAoeDamageSkillProgressionConfig;
class CokeSkillUpgradesConfig;
class IDefinitionsProvider;
class ProjectileActiveSkillData;
class SkillUpgradesConfig;

// Which upgrade table a skill definition reads and which row a part's tier and level take.
class PartSkillExtensions {
public:
    // The `level`-th row (from 0) of the rows of `tier`, in table order, of the definition's table; null
    // for a definition without a table, a tier with too few rows or a negative level. Throws
    // ArgumentOutOfRangeException for an attach-booster sheet id, area type or projectile damage type
    // that names no table.
    static const SkillUpgradesConfig* GetSkillUpgradeConfigByLevel(const BasePartSkillData* skill,
                                                                   IDefinitionsProvider& provider, int level,
                                                                   PartTier tier);

    // Whole tables, in table order; the same errors.
    static std::vector<const AttachBoosterSkillUpgradesConfigBase*> GetAttachBoosterConfigs(
        IDefinitionsProvider& provider, const AttachBoosterActiveSkillData& skill);
    static std::vector<const BaseAoeDamageSkillProgressionConfig*> GetAoeProgressionConfigs(
        IDefinitionsProvider& provider, const AoeDamageActiveSkillData& skill);
    static std::vector<const BaseAoeDamageSkillProgressionConfig*> GetProjectileProgressionConfigs(
        IDefinitionsProvider& provider, const ProjectileActiveSkillData& skill);
};

}  // namespace game
