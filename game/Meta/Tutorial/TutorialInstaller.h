#pragma once

namespace game {

class FeatureTypes;

// How game/Meta/Tutorial joins the game (FeatureTypes.h): its message types.
class TutorialInstaller {
public:
    static void RegisterTutorialTypes(FeatureTypes& types);
};

}  // namespace game
