#include "game/UI/AdBuffs/AdBuffsUiInstaller.h"

#include "game/UI/AdBuffs/AdBuffWindow.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void AdBuffsUiInstaller::RegisterAdBuffsUiTypes(FeatureTypes& types) {
    types.Component<AdBuffWindow>();
}

}  // namespace game
