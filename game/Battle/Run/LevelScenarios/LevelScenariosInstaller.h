#pragma once

namespace game {

class FeatureRows;

// How game/Levels/LevelScenarios joins the game (FeatureRows.h): chapter chaining in the run's list; the
// revive controller and its window at the battle scene's optional place (Optional); the scene's start-up
// last of all (Starter).
class LevelScenariosInstaller {
public:
    struct Optional;
    struct Starter;
    static void InstallLevelScenarios(const FeatureRows& rows);
};

}  // namespace game
