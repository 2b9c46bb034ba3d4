#pragma once

namespace game {

class FeatureTypes;

// How game/Core/Advertisement joins the game (FeatureTypes.h): its message types.
class AdvertisementInstaller {
public:
    static void RegisterAdvertisementTypes(FeatureTypes& types);
};

}  // namespace game
