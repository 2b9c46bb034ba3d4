#pragma once

namespace game {

class FeatureRows;

// How game/BattleSession/Idle joins the game (FeatureRows.h): the run's experience, the run record, the
// viewers and the battle resource intake in the run's list; a run record of the meta scene's own.
class BattleRunInstaller {
public:
    struct Experience {};
    struct Viewers {};
    struct Resources {};
    static void InstallBattleRun(const FeatureRows& rows);
};

}  // namespace game
