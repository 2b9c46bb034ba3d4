#include "game/Data/Idle/IdleParamsConfig.h"

#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"

namespace game {

const StatParamConfig* IdleParamsConfig::FindStat(ParamType type) const {
    for (const StatParamConfig& stat : Stats) {
        if (stat.Type == type) return &stat;
    }
    return nullptr;
}

void IdleParamsConfig::LinkReferences(IDefinitionsProvider& definitions) {
    DamageEnemy.Link(definitions, TypeName, "DamageEnemy");
    HpEnemy.Link(definitions, TypeName, "HpEnemy");
    AttackDistanceEnemy.Link(definitions, TypeName, "AttackDistanceEnemy");
    ToxicEnemyBooster.Link(definitions, TypeName, "ToxicEnemyBooster");
    BufferEnemyBooster.Link(definitions, TypeName, "BufferEnemyBooster");
    for (StatParamConfig& stat : Stats) stat.PlayerBooster.Link(definitions, TypeName, "Stats.PlayerBooster");
}

}  // namespace game
