/*
 * Registers the component types of the golden upgrade window with the feature's type list. The
 * full headers are included because each type is named as a template argument.
 */
#include "game/UI/GoldenUpgrade/GoldenUpgradeUiInstaller.h"

#include "game/UI/GoldenUpgrade/GoldenLevelUpButton.h"
#include "game/UI/GoldenUpgrade/GoldenStatUpgradeView.h"
#include "game/UI/GoldenUpgrade/GoldenUpgradeCocktailView.h"
#include "game/UI/GoldenUpgrade/GoldenUpgradeMultiplierView.h"
#include "game/UI/GoldenUpgrade/GoldenUpgradeProgressBar.h"
#include "game/UI/GoldenUpgrade/GoldenUpgradeWindow.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void GoldenUpgradeUiInstaller::RegisterGoldenUpgradeUiTypes(FeatureTypes& types) {
    types.Component<GoldenUpgradeWindow>();
    // The types from here down are those the window holds references to, so a new kind of child
    // view needs its own entry here.
    types.Component<GoldenStatUpgradeView>();
    types.Component<GoldenStatTotalValueView>();
    types.Component<GoldenLevelUpButton>();
    types.Component<GoldenUpgradeMultiplierView>();
    types.Component<GoldenUpgradeCocktailView>();
    types.Component<GoldenUpgradeProgressBar>();
}

}  // namespace game
