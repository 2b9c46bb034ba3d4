#pragma once

namespace game {

class FeatureTypes;

// How the UI framework joins the game (FeatureTypes.h): the window manager's component type.
class UiInstaller {
public:
    static void RegisterUiTypes(FeatureTypes& types);
};

}  // namespace game
