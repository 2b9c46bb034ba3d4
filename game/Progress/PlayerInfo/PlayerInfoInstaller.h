#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Meta/PlayerInfo joins the game (FeatureRows.h, FeatureTypes.h): the player's name and, at
// the place of the PoiShowModule part, the attention markers.
class PlayerInfoInstaller {
public:
    static void InstallPlayerInfo(const FeatureRows& rows);
    static void RegisterPlayerInfoTypes(FeatureTypes& types);
};

}  // namespace game
