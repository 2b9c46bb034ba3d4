#pragma once

namespace game {

class FeatureTypes;

// How the pet screens join the game (FeatureTypes.h): their component types.
class PetsUiInstaller {
public:
    static void RegisterPetsUiTypes(FeatureTypes& types);
};

}  // namespace game
