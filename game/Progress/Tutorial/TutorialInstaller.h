#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Meta/Tutorial joins the game (FeatureRows.h, FeatureTypes.h): the module with its record in
// the meta list, the controller in the meta and battle scenes, and its message types.
class TutorialInstaller {
public:
    static void InstallTutorial(const FeatureRows& rows);
    static void RegisterTutorialTypes(FeatureTypes& types);
};

}  // namespace game
