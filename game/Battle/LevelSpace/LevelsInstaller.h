#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Levels joins the game (FeatureRows.h, FeatureTypes.h): the scene loader in the root list
// (at the place of SceneLoader), the level data holder in the meta list; its message types.
class LevelsInstaller {
public:
    static void InstallLevels(const FeatureRows& rows);
    static void RegisterLevelsTypes(FeatureTypes& types);
};

}  // namespace game
