/*
 * Passes six component types to the given FeatureTypes: the window, its tile, the two entry
 * pop-ups and the two parts of a reward list. EnterChallengePopUpBase is not among them, as its
 * pure virtual methods mean it cannot be instantiated.
 */
#include "game/UI/ChallengeModes/ChallengeModesUiInstaller.h"

#include "game/UI/ChallengeModes/ChallengeModeView.h"
#include "game/UI/ChallengeModes/ChallengeReward.h"
#include "game/UI/ChallengeModes/ChallengeRewardsHolder.h"
#include "game/UI/ChallengeModes/EnterChallengePopUp.h"
#include "game/UI/ChallengeModes/EnterWorldBossChallengePopUp.h"
#include "game/UI/ChallengeModes/ModesWindow.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void ChallengeModesUiInstaller::RegisterChallengeModesUiTypes(FeatureTypes& types) {
    types.Component<ModesWindow>();
    types.Component<ChallengeModeView>();
    types.Component<EnterChallengePopUp>();
    types.Component<EnterWorldBossChallengePopUp>();
    types.Component<ChallengeRewardsHolder>();
    types.Component<ChallengeReward>();
}

}  // namespace game
