/*
 * Looks up the in-run stats by parameter type and resolves the configuration's booster references.
 * The booster and icon lookups both go through FindStat, so when two entries share a type the
 * earlier one wins in each. A stat's table rows are found separately, by comparing its sheet name
 * with those of the row kinds.
 */
#include "game/Data/Idle/IdleParamsConfig.h"

#include "engine/core/Exceptions.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/Idle/IdleProgressionConfig.h"

namespace game {

const StatParamConfig* IdleParamsConfig::FindStat(ParamType type) const {
    // The result points into Stats, so adding or removing entries can leave it dangling.
    for (const StatParamConfig& stat : Stats) {
        if (stat.Type == type) return &stat;
    }
    return nullptr;
}

const ParamModificatorBoosterData* IdleParamsConfig::operator[](ParamType type) const {
    const StatParamConfig* stat = FindStat(type);
    return stat ? stat->PlayerBooster.Get() : nullptr;
}

void IdleParamsConfig::LinkReferences(IDefinitionsProvider& definitions) {
    DamageMultiplier.Link(definitions, TypeName, "DamageMultiplier");
    DamageEnemy.Link(definitions, TypeName, "DamageEnemy");
    HpEnemy.Link(definitions, TypeName, "HpEnemy");
    AttackDistanceEnemy.Link(definitions, TypeName, "AttackDistanceEnemy");
    ToxicEnemyBooster.Link(definitions, TypeName, "ToxicEnemyBooster");
    BufferEnemyBooster.Link(definitions, TypeName, "BufferEnemyBooster");
    CheatDamage.Link(definitions, TypeName, "CheatDamage");
    for (StatParamConfig& stat : Stats) stat.PlayerBooster.Link(definitions, TypeName, "Stats.PlayerBooster");
}

std::vector<const IIdleProgressionConfig*> StatParamConfigExtensions::GetProgressionConfig(
    const StatParamConfig& param, IDefinitionsProvider& definitionsProvider) {
    std::vector<const IIdleProgressionConfig*> rows;
    // Kept apart from rows being empty: a known sheet without rows gives an empty list, while an
    // unknown sheet throws.
    bool found = false;
    ForEachIdleProgressionKind([&]<class Kind>(int) {
        // The walk over the kinds can't be broken off, so after a match the remaining calls return
        // here. "DamageMultiProgression" passes over tags 0 to 12 and matches at 13.
        if (found || param.GoogleTableSheetId != Kind::GoogleTableSheetId) return;
        found = true;
        for (const Kind* row : definitionsProvider.GetAllOf<Kind>()) rows.push_back(row);
    });
    if (!found) {
        throw engine::ArgumentOutOfRangeException(
            "Specified argument was out of the range of valid values. "
            "(Parameter 'GoogleTableSheetId') Actual value was " +
            param.GoogleTableSheetId + ".");
    }
    return rows;
}

engine::SpritePtr StatParamConfigExtensions::GetStatIcon(const IdleParamsConfig& paramConfig,
                                                         ParamType paramType, bool useSmallIcon) {
    const StatParamConfig* stat = paramConfig.FindStat(paramType);
    if (!stat) return nullptr;
    return useSmallIcon ? stat->SmallIcon : stat->ColorfulIcon;
}

}  // namespace game
