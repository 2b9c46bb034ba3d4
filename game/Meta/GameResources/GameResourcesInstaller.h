#pragma once

namespace game {

class FeatureTypes;

// How game/Meta/GameResources joins the game (FeatureTypes.h): its message types.
class GameResourcesInstaller {
public:
    static void RegisterGameResourcesTypes(FeatureTypes& types);
};

}  // namespace game
