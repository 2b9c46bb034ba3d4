#pragma once

namespace game {

class FeatureTypes;

// How game/Utils/Camera joins the game (FeatureTypes.h): its scene components.
class CameraInstaller {
public:
    static void RegisterCameraTypes(FeatureTypes& types);
};

}  // namespace game
