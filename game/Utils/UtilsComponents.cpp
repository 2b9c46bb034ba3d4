/*
 * Registers the shared utility behaviours with the engine's component registry, one call for each
 * type. The types are passed as template arguments, so their full headers are included here and no
 * object is created by this code. The list holds the same 21 types, in the same order, as
 * UtilsInstaller::RegisterUtilsTypes, which hands them to FeatureTypes instead.
 */
#include "game/Utils/UtilsComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/Utils/ActivateAfterScript.h"
#include "game/Utils/AnimatorListener.h"
#include "game/Utils/CameraShake.h"
#include "game/Utils/DestroyAfterScript.h"
#include "game/Utils/DestroyIfProductionBuild.h"
#include "game/Utils/FadeoutObject.h"
#include "game/Utils/FadeoutParticle.h"
#include "game/Utils/Float.h"
#include "game/Utils/LookAtCameraXZ.h"
#include "game/Utils/ObjectRotator.h"
#include "game/Utils/ObjectSpawnByAnimation.h"
#include "game/Utils/PinchCamera.h"
#include "game/Utils/Pool/ObjectPool.h"
#include "game/Utils/Rotate.h"
#include "game/Utils/RotateUI.h"
#include "game/Utils/ShotFlash.h"
#include "game/Utils/StartCameraShake.h"
#include "game/Utils/TextureTileAnimate.h"
#include "game/Utils/TimerForBunker.h"
#include "game/Utils/Visual/RadialFIllProgressRenderer.h"
#include "game/Utils/Visual/ShowWhenPlayerNear.h"

namespace game {

// Nothing here ties this list to the one in UtilsInstaller::RegisterUtilsTypes, so a component
// added to or removed from one has to be changed in the other by hand. ShaderTimeUpdater is absent
// because it is a container service, not a scene component.
void RegisterUtilsComponents() {
    engine::RegisterComponent<ObjectPool>();
    engine::RegisterComponent<ObjectRotator>();
    engine::RegisterComponent<ActivateAfterScript>();
    engine::RegisterComponent<AnimatorListener>();
    engine::RegisterComponent<DestroyAfterScript>();
    engine::RegisterComponent<DestroyIfProductionBuild>();
    engine::RegisterComponent<ObjectSpawnByAnimation>();
    engine::RegisterComponent<Rotate>();
    engine::RegisterComponent<RotateUI>();
    engine::RegisterComponent<Float>();
    engine::RegisterComponent<CameraShake>();
    engine::RegisterComponent<StartCameraShake>();
    engine::RegisterComponent<ShowWhenPlayerNear>();
    engine::RegisterComponent<TextureTileAnimate>();
    engine::RegisterComponent<FadeoutParticle>();
    engine::RegisterComponent<FadeoutObject>();
    engine::RegisterComponent<LookAtCameraXZ>();
    engine::RegisterComponent<ShotFlash>();
    engine::RegisterComponent<TimerForBunker>();
    engine::RegisterComponent<RadialFIllProgressRenderer>();
    engine::RegisterComponent<PinchCamera>();
}

}  // namespace game
