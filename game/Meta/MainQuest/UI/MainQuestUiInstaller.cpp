/*
 * Registers the main quest popup as a component type with the given FeatureTypes.
 */
#include "game/Meta/MainQuest/UI/MainQuestUiInstaller.h"

#include "game/Meta/MainQuest/UI/MainQuestPopup.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void MainQuestUiInstaller::RegisterMainQuestUiTypes(FeatureTypes& types) {
    types.Component<MainQuestPopup>();
}

}  // namespace game
