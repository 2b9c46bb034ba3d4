/*
 * Adds the poor-connection window's component type to the registry passed in and keeps no state of
 * its own.
 */
#include "game/UI/SceneLoadingConnection/PoorConnectionUiInstaller.h"

#include "game/UI/SceneLoadingConnection/PoorInternetConnectionWindow.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void PoorConnectionUiInstaller::RegisterPoorConnectionUiTypes(FeatureTypes& types) {
    types.Component<PoorInternetConnectionWindow>();
}

}  // namespace game
