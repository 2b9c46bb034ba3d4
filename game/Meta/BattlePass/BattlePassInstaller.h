#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How the battle passes join the game: the championships with their records, and the configuration and
// shop record types.
class BattlePassInstaller {
public:
    static void InstallBattlePass(const FeatureRows& rows);
    static void InstallFollowersLeaderboardBattlePass(const FeatureRows& rows);
    static void RegisterBattlePassTypes(FeatureTypes& types);
};

}  // namespace game
