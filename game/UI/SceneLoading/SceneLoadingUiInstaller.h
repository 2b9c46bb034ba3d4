#pragma once

namespace game {

class FeatureTypes;

// How the loading screens join the game (FeatureTypes.h): the download window's component type and
// the loader animation and loading phrases records.
class SceneLoadingUiInstaller {
public:
    static void RegisterSceneLoadingUiTypes(FeatureTypes& types);
};

}  // namespace game
