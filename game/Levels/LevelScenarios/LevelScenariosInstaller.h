#pragma once

namespace game {

class FeatureRows;

// How game/Levels/LevelScenarios joins the game (FeatureRows.h): chapter chaining in the run's list; the
// revive controller and its window at the battle scene's optional place (Optional).
class LevelScenariosInstaller {
public:
    struct Optional;
    static void InstallLevelScenarios(const FeatureRows& rows);
};

}  // namespace game
