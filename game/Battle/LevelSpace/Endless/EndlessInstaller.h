#pragma once

namespace game {

class FeatureTypes;

// How game/Levels/Endless joins the game (FeatureTypes.h): the endless scrolling level.
class EndlessInstaller {
public:
    static void RegisterEndlessTypes(FeatureTypes& types);
};

}  // namespace game
