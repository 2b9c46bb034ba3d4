#pragma once

namespace game {

class FeatureTypes;

// How game/UI/InGamePause joins the game (FeatureTypes.h): its message types.
class InGamePauseUiInstaller {
public:
    static void RegisterInGamePauseUiTypes(FeatureTypes& types);
};

}  // namespace game
