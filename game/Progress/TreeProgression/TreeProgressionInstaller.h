#pragma once

namespace game {

class FeatureTypes;

// How game/TreeProgression joins the game (FeatureTypes.h): its message types.
class TreeProgressionInstaller {
public:
    static void RegisterTreeProgressionTypes(FeatureTypes& types);
};

}  // namespace game
