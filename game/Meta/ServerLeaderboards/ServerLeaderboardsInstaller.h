#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How the server leaderboards join the game (FeatureRows.h): the leaderboard overview's record, the
// player source and the four followers and might boards with their records in the meta list.
class ServerLeaderboardsInstaller {
public:
    static void InstallServerLeaderboards(const FeatureRows& rows);
    static void RegisterServerLeaderboardsTypes(FeatureTypes& types);
};

}  // namespace game
