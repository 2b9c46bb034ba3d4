/*
 * Hands the component types of the pass screens to a FeatureTypes object in a single static call.
 * The installer keeps no state and uses the registry only during that call. The base reward
 * element and the resource element derived from it are registered separately, as are the general
 * reward cell and the main championship's cell.
 */
#include "game/Meta/BattlePass/UI/BattlePassUiInstaller.h"

#include "game/Meta/BattlePass/UI/BattlePassResourceRewardElement.h"
#include "game/Meta/BattlePass/UI/BattlePassRewardCell.h"
#include "game/Meta/BattlePass/UI/BattlePassRewardElement.h"
#include "game/Meta/BattlePass/UI/ChampionshipPassButton.h"
#include "game/Meta/BattlePass/UI/ChampionshipWindow.h"
#include "game/Meta/BattlePass/UI/MainChampionshipPassLevel.h"
#include "game/Meta/BattlePass/UI/MainChampionshipPassRewardCell.h"
#include "game/Meta/BattlePass/UI/MainChampionshipTierView.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void BattlePassUiInstaller::RegisterBattlePassUiTypes(FeatureTypes& types) {
    types.Component<BattlePassRewardElement>();
    types.Component<BattlePassResourceRewardElement>();
    types.Component<BattlePassRewardCell>();
    types.Component<MainChampionshipPassRewardCell>();
    types.Component<MainChampionshipPassLevel>();
    types.Component<MainChampionshipTierView>();
    types.Component<ChampionshipWindow>();
    types.Component<ChampionshipPassButton>();
}

}  // namespace game
