/*
 * Registers the button, the window and both row kinds as component types; the rows' shared base is
 * left out because only the two concrete rows are placed in a scene.
 */
#include "game/Meta/EnhancementHelper/UI/EnhancementHelperUiInstaller.h"

#include "game/Meta/EnhancementHelper/UI/EnhancementHelperButton.h"
#include "game/Meta/EnhancementHelper/UI/EnhancementHelperWindow.h"
#include "game/Meta/EnhancementHelper/UI/FeatureViews.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void EnhancementHelperUiInstaller::RegisterEnhancementHelperUiTypes(FeatureTypes& types) {
    types.Component<EnhancementHelperButton>();
    types.Component<EnhancementHelperWindow>();
    types.Component<EnhancedFeatureView>();
    types.Component<MightFeatureView>();
}

}  // namespace game
