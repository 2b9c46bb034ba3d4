#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How the game server client joins the game (FeatureRows.h): the server manager in the root, the
// profile pusher at its own row (part Helper), the reward conversion in the meta scene; the database
// settings record.
class ServerInstaller {
public:
    // The leaderboard profile pusher's row (an after-sign-in service of the root).
    struct Helper {};

    static void InstallServer(const FeatureRows& rows);
    static void RegisterServerTypes(FeatureTypes& types);
};

}  // namespace game
