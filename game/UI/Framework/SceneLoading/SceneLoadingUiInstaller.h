#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How the loading screens join the game (FeatureRows.h, FeatureTypes.h): the loading phrases and the
// phrase providers in the root list; the loader screen's and the download window's component types and
// the loader animation and loading phrases records.
class SceneLoadingUiInstaller {
public:
    static void InstallSceneLoadingUi(const FeatureRows& rows);
    static void RegisterSceneLoadingUiTypes(FeatureTypes& types);
};

}  // namespace game
