/*
 * Registers the camera mover and the cutscene player as component types, so both are registered in
 * one call.
 */
#include "game/Battle/Camera/CameraInstaller.h"

#include "game/Battle/Camera/CameraCutscene.h"
#include "game/Battle/Camera/CameraMover.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void CameraInstaller::RegisterCameraTypes(FeatureTypes& types) {
    types.Component<CameraMover>();
    types.Component<CameraCutscene>();
}

}  // namespace game
