#pragma once

namespace game {

class FeatureTypes;

// How game/Meta/Roulette joins the game (FeatureTypes.h): its message types.
class RouletteInstaller {
public:
    static void RegisterRouletteTypes(FeatureTypes& types);
};

}  // namespace game
