#pragma once

namespace game {

class FeatureTypes;

// How game/LocationObjects/Booster joins the game (FeatureTypes.h): its message types and the booster
// definitions it builds effects of.
class BoosterInstaller {
public:
    static void RegisterBoosterTypes(FeatureTypes& types);
};

}  // namespace game
