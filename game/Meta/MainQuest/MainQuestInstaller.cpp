#include "game/Meta/MainQuest/MainQuestInstaller.h"

#include "game/Meta/MainQuest/MainQuestEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void MainQuestInstaller::RegisterMainQuestTypes(FeatureTypes& types) {
    types.Message<MainQuestReadyToClaimEvent>();
}

}  // namespace game
