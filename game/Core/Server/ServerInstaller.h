#pragma once

namespace game {

class FeatureRows;

// How the game server client joins the game (FeatureRows.h): the server manager in the root.
class ServerInstaller {
public:
    static void InstallServer(const FeatureRows& rows);
};

}  // namespace game
