#pragma once

namespace game {

class FeatureTypes;

// How game/Meta/Customization joins the game (FeatureTypes.h): its message types.
class CustomizationInstaller {
public:
    static void RegisterCustomizationTypes(FeatureTypes& types);
};

}  // namespace game
