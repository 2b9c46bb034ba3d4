/*
 * Hands the talent tree window, its node widget and its two panels to the feature's type registry
 * in one static call; another component for this screen would join the same list.
 */
#include "game/UI/TreeProgression/TreeProgressionUiInstaller.h"

#include "game/UI/TreeProgression/TreeAbilityUI.h"
#include "game/UI/TreeProgression/TreeAbilityUpgradePanel.h"
#include "game/UI/TreeProgression/TreeProgressionWindow.h"
#include "game/UI/TreeProgression/TreeResetProgressPanel.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void TreeProgressionUiInstaller::RegisterTreeProgressionUiTypes(FeatureTypes& types) {
    types.Component<TreeProgressionWindow>();
    types.Component<TreeAbilityUI>();
    types.Component<TreeAbilityUpgradePanel>();
    types.Component<TreeResetProgressPanel>();
}

}  // namespace game
