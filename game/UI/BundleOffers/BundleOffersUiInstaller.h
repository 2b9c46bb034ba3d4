#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/UI/BundleOffers joins the game (FeatureRows.h, FeatureTypes.h): the meta scene's display
// manager, and the windows' and the home tab's components.
class BundleOffersUiInstaller {
public:
    static void InstallBundleOffersUi(const FeatureRows& rows);
    static void RegisterBundleOffersUiTypes(FeatureTypes& types);
};

}  // namespace game
