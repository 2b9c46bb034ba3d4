#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How the home screen joins the game (FeatureTypes.h): its component types and the order of the hub's
// start-up pop-ups, checked when the root is built.
class HomeScreenInstaller {
public:
    static void InstallHomeScreen(const FeatureRows& rows);
    static void RegisterHomeScreenTypes(FeatureTypes& types);
};

}  // namespace game
