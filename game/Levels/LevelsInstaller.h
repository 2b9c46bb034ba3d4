#pragma once

namespace game {

class FeatureTypes;

// How game/Levels joins the game (FeatureTypes.h): its message types.
class LevelsInstaller {
public:
    static void RegisterLevelsTypes(FeatureTypes& types);
};

}  // namespace game
