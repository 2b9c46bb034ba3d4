#pragma once

namespace game {

class FeatureRows;

// How the battle's damage statistics join the game (FeatureRows.h): the collector in the battle
// scene's list.
class BattleDataInstaller {
public:
    static void InstallBattleData(const FeatureRows& rows);
};

}  // namespace game
