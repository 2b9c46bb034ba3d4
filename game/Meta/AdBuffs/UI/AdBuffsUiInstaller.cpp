/*
 * Files the ad buff window with the type registry as a component type.
 */
#include "game/Meta/AdBuffs/UI/AdBuffsUiInstaller.h"

#include "game/Meta/AdBuffs/UI/AdBuffWindow.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void AdBuffsUiInstaller::RegisterAdBuffsUiTypes(FeatureTypes& types) {
    types.Component<AdBuffWindow>();
}

}  // namespace game
