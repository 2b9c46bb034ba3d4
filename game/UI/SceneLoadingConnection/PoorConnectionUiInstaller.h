#pragma once

namespace game {

class FeatureTypes;

// How the loading scene's poor-connection window joins the game (FeatureTypes.h): its component type.
class PoorConnectionUiInstaller {
public:
    static void RegisterPoorConnectionUiTypes(FeatureTypes& types);
};

}  // namespace game
