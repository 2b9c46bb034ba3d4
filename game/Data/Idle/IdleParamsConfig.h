#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/Booster/ModifyingParameters/ParamType.h"
#include "game/Data/Idle/EnemyAttackDistanceConfig.h"

namespace game {

class BoosterEffectData;
class ParamModificatorBoosterData;

// One in-run stat: its parameter, the booster that raises it and its icons.
struct StatParamConfig {
    ParamType Type = ParamType::MoveSpeed;
    DefinitionReference<ParamModificatorBoosterData> PlayerBooster;
    engine::SpritePtr SmallIcon;
    engine::SpritePtr ColorfulIcon;
    // The name of the stat's progression table, one of the row kinds' GoogleTableSheetId.
    std::string GoogleTableSheetId;

    template <class V>
    void Visit(V& v) {
        v("Type", Type);
        v("PlayerBooster", PlayerBooster);
        v("SmallIcon", SmallIcon);
        v("GoogleTableSheetId", GoogleTableSheetId);
        v("ColorfulIcon", ColorfulIcon);
    }
};

// The in-run parameter configuration: the enemies' progression boosters and the stats shown in a run.
class IdleParamsConfig final : public IDefinitionSingle, public IDefinitionWithReferences {
public:
    static constexpr std::string_view TypeName = "Data.Idle.IdleParamsConfig";

    std::vector<StatParamConfig> Stats;
    // Also the PlayerBooster of one Stats entry: auto play prices the damage multiplier by it.
    DefinitionReference<ParamModificatorBoosterData> DamageMultiplier;
    DefinitionReference<ParamModificatorBoosterData> DamageEnemy;
    DefinitionReference<ParamModificatorBoosterData> HpEnemy;
    DefinitionReference<ParamModificatorBoosterData> AttackDistanceEnemy;
    DefinitionReference<BoosterEffectData> ToxicEnemyBooster;
    DefinitionReference<BoosterEffectData> BufferEnemyBooster;
    // The developer console's maximum damage, put on the battle player while it is switched on.
    DefinitionReference<BoosterEffectData> CheatDamage;
    game::EnemyAttackDistanceConfig EnemyAttackDistanceConfig;

    // The first stat entry of that type, or null.
    const StatParamConfig* FindStat(ParamType type) const;
    // The PlayerBooster of the first stat entry of that type; null when none matches or it has none.
    const ParamModificatorBoosterData* operator[](ParamType type) const;

    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        v("Stats", Stats);
        v("DamageMultiplier", DamageMultiplier);
        v("DamageEnemy", DamageEnemy);
        v("HpEnemy", HpEnemy);
        v("AttackDistanceEnemy", AttackDistanceEnemy);
        v("ToxicEnemyBooster", ToxicEnemyBooster);
        v("BufferEnemyBooster", BufferEnemyBooster);
        v("CheatDamage", CheatDamage);
        v("EnemyAttackDistanceConfig", EnemyAttackDistanceConfig);
    }
};

}  // namespace game

namespace game {

class IIdleProgressionConfig;

// The lookups from a stat entry to its table rows and icons.
struct StatParamConfigExtensions {
    // Every row of the kind whose GoogleTableSheetId equals the entry's exactly, in table order. Throws
    // ArgumentOutOfRangeException for a sheet id of no kind.
    static std::vector<const IIdleProgressionConfig*> GetProgressionConfig(
        const StatParamConfig& param, IDefinitionsProvider& definitionsProvider);
    // The small or the colourful icon of the first entry of that type; null when none matches.
    static engine::SpritePtr GetStatIcon(const IdleParamsConfig& paramConfig, ParamType paramType,
                                         bool useSmallIcon);
};

}  // namespace game
