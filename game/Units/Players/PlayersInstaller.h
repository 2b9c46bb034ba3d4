#pragma once

namespace game {

class FeatureTypes;

// How game/Units/Players joins the game (FeatureTypes.h): its message types.
class PlayersInstaller {
public:
    static void RegisterPlayersTypes(FeatureTypes& types);
};

}  // namespace game
