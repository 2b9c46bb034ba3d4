#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Units/Players joins the game (FeatureRows.h, FeatureTypes.h): the scene's player character as
// the player of its scope; the player's messages, components and the records its parameters read.
class PlayersInstaller {
public:
    static void InstallPlayers(const FeatureRows& rows);
    static void RegisterPlayersTypes(FeatureTypes& types);
};

}  // namespace game
