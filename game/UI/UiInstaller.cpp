#include "game/UI/UiInstaller.h"

#include "game/UI/UiWindowsManager.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void UiInstaller::RegisterUiTypes(FeatureTypes& types) {
    types.Component<UiWindowsManager>();
}

}  // namespace game
