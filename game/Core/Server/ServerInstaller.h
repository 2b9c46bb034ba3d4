#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How the game server client joins the game (FeatureRows.h): the server manager in the root; the
// database settings record.
class ServerInstaller {
public:
    static void InstallServer(const FeatureRows& rows);
    static void RegisterServerTypes(FeatureTypes& types);
};

}  // namespace game
