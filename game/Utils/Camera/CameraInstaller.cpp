/*
 * Passes the two camera component types to the given FeatureTypes, and keeps no state of its own.
 */
#include "game/Utils/Camera/CameraInstaller.h"

#include "game/Utils/Camera/CameraCutscene.h"
#include "game/Utils/Camera/CameraMover.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void CameraInstaller::RegisterCameraTypes(FeatureTypes& types) {
    types.Component<CameraMover>();
    types.Component<CameraCutscene>();
}

}  // namespace game
