#include "game/Meta/BattlePass/BattlePassInstaller.h"

#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Meta/BattlePass/BattlePassShopData.h"
#include "game/Meta/BattlePass/ChampionshipPassConfig.h"
#include "game/Meta/BattlePass/GlobalBattlePassConfig.h"
#include "game/Meta/BattlePass/PointBattlePassConfig.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void BattlePassInstaller::RegisterBattlePassTypes(FeatureTypes& types) {
    types.Record<GlobalBattlePassConfig>();
    types.Record<PointBattlePassConfig>();
    types.Record<BattlePassShopData>();
    types.Record<MainChampionshipGrowthFundConfig>();
    types.Record<MainChampionshipPassShopData>();
}

}  // namespace game
