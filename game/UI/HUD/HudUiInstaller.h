#pragma once

namespace game {

class FeatureTypes;

// How game/UI/HUD joins the game (FeatureTypes.h): its message and component types.
class HudUiInstaller {
public:
    static void RegisterHudUiTypes(FeatureTypes& types);
};

}  // namespace game
