#pragma once

namespace game {

class FeatureRows;

// How game/BattleSession/Idle joins the game (FeatureRows.h): the run record in the run's list.
class BattleRunInstaller {
public:
    static void InstallBattleRun(const FeatureRows& rows);
};

}  // namespace game
