#pragma once

namespace game {

class FeatureTypes;

// How the home screen joins the game (FeatureTypes.h): its component types.
class HomeScreenInstaller {
public:
    static void RegisterHomeScreenTypes(FeatureTypes& types);
};

}  // namespace game
