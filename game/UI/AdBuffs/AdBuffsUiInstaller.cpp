/*
 * Registers the ad-buff window, the view of a single buff and the home-screen icon as component
 * types with the given FeatureTypes.
 */
#include "game/UI/AdBuffs/AdBuffsUiInstaller.h"

#include "game/UI/AdBuffs/AdBuffButton.h"
#include "game/UI/AdBuffs/AdBuffView.h"
#include "game/UI/AdBuffs/AdBuffWindow.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void AdBuffsUiInstaller::RegisterAdBuffsUiTypes(FeatureTypes& types) {
    types.Component<AdBuffWindow>();
    types.Component<AdBuffView>();
    types.Component<AdBuffButton>();
}

}  // namespace game
