/*
 * Registers the poor-connection window as a component type in the list of feature types the caller
 * passes in.
 */
#include "game/UI/Framework/SceneLoading/Connection/PoorConnectionUiInstaller.h"

#include "game/UI/Framework/SceneLoading/Connection/PoorInternetConnectionWindow.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void PoorConnectionUiInstaller::RegisterPoorConnectionUiTypes(FeatureTypes& types) {
    types.Component<PoorInternetConnectionWindow>();
}

}  // namespace game
