#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/Core/Definitions/DefinitionReference.h"
#include "game/Core/Definitions/IDefinition.h"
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
    engine::SpritePtr Icon;

    template <class V>
    void Visit(V& v) {
        v("Type", Type);
        v("PlayerBooster", PlayerBooster);
        v("SmallIcon", SmallIcon);
        v("Icon", Icon);
    }
};

// The in-run parameter configuration: the enemies' progression boosters and the stats shown in a run.
class IdleParamsConfig final : public IDefinitionSingle, public IDefinitionWithReferences {
public:
    static constexpr std::string_view TypeName = "Data.Idle.IdleParamsConfig";

    DefinitionReference<ParamModificatorBoosterData> DamageEnemy;
    DefinitionReference<ParamModificatorBoosterData> HpEnemy;
    DefinitionReference<ParamModificatorBoosterData> AttackDistanceEnemy;
    DefinitionReference<BoosterEffectData> ToxicEnemyBooster;
    DefinitionReference<BoosterEffectData> BufferEnemyBooster;
    game::EnemyAttackDistanceConfig EnemyAttackDistanceConfig;
    std::vector<StatParamConfig> Stats;

    // The first stat entry of that type, or null.
    const StatParamConfig* FindStat(ParamType type) const;

    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        v("DamageEnemy", DamageEnemy);
        v("HpEnemy", HpEnemy);
        v("AttackDistanceEnemy", AttackDistanceEnemy);
        v("ToxicEnemyBooster", ToxicEnemyBooster);
        v("BufferEnemyBooster", BufferEnemyBooster);
        v("EnemyAttackDistanceConfig", EnemyAttackDistanceConfig);
        v("Stats", Stats);
    }
};

}  // namespace game
