#pragma once

namespace game {

class FeatureRows;

// How the server leaderboards join the game (FeatureRows.h): the leaderboard overview's record in the
// meta list.
class ServerLeaderboardsInstaller {
public:
    static void InstallServerLeaderboards(const FeatureRows& rows);
};

}  // namespace game
