/*
 * Connects the shared utilities to the game by two separate routes. InstallUtils adds a service to
 * the root container through a builder callback, while RegisterUtilsTypes passes the scene
 * components to FeatureTypes as template arguments. Neither method keeps any state, and neither
 * calls or relies on the other.
 */
#include "game/Utils/UtilsInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Utils/ActivateAfterScript.h"
#include "game/Utils/AnimatorListener.h"
#include "game/Utils/CameraShake.h"
#include "game/Utils/DestroyAfterScript.h"
#include "game/Utils/DestroyIfProductionBuild.h"
#include "game/Utils/FadeoutObject.h"
#include "game/Utils/FadeoutParticle.h"
#include "game/Utils/Float.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"
#include "game/Utils/LookAtCameraXZ.h"
#include "game/Utils/ObjectRotator.h"
#include "game/Utils/ObjectSpawnByAnimation.h"
#include "game/Utils/PinchCamera.h"
#include "game/Utils/Pool/ObjectPool.h"
#include "game/Utils/Rotate.h"
#include "game/Utils/RotateUI.h"
#include "game/Utils/ShaderTimeUpdater.h"
#include "game/Utils/ShotFlash.h"
#include "game/Utils/StartCameraShake.h"
#include "game/Utils/TextureTileAnimate.h"
#include "game/Utils/TimerForBunker.h"
#include "game/Utils/Visual/RadialFIllProgressRenderer.h"
#include "game/Utils/Visual/ShowWhenPlayerNear.h"

namespace game {

void UtilsInstaller::InstallUtils(const FeatureRows& rows) {
    // The callback captures nothing, so it holds no reference that could dangle whenever the row
    // runs it. Singleton gives the container a single clock, and AsSelfAndInterfaces lets that one
    // instance be resolved by its own type as well as through the interfaces it implements.
    rows.Root([](engine::ContainerBuilder& builder) {
        // The shaders' clock in unscaled time.
        builder.Register<ShaderTimeUpdater>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
    });
}

// Mirrors the list in RegisterUtilsComponents type for type; a new utility component needs its
// header and a line in both places.
void UtilsInstaller::RegisterUtilsTypes(FeatureTypes& types) {
    types.Component<ObjectPool>();
    types.Component<ObjectRotator>();
    types.Component<ActivateAfterScript>();
    types.Component<AnimatorListener>();
    types.Component<DestroyAfterScript>();
    types.Component<DestroyIfProductionBuild>();
    types.Component<ObjectSpawnByAnimation>();
    types.Component<Rotate>();
    types.Component<RotateUI>();
    types.Component<Float>();
    types.Component<CameraShake>();
    types.Component<StartCameraShake>();
    types.Component<ShowWhenPlayerNear>();
    types.Component<TextureTileAnimate>();
    types.Component<FadeoutParticle>();
    types.Component<FadeoutObject>();
    types.Component<LookAtCameraXZ>();
    types.Component<ShotFlash>();
    types.Component<TimerForBunker>();
    types.Component<RadialFIllProgressRenderer>();
    types.Component<PinchCamera>();
}

}  // namespace game
