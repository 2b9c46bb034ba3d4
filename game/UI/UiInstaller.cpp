#include "game/UI/UiInstaller.h"

#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void UiInstaller::RegisterUiTypes(FeatureTypes& types) {
    (void)types;
}

}  // namespace game
