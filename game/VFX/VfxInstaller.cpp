/*
 * Hands the effects' scene components to FeatureTypes by template argument, without creating any
 * of them.
 */
#include "game/VFX/VfxInstaller.h"

#include "engine/render/Renderer.h"
#include "game/Utils/DestroyAfterScript.h"
#include "game/Utils/FadeoutParticle.h"
#include "game/Utils/Installation/FeatureTypes.h"
#include "game/VFX/AlwaysFrontCamera.h"
#include "game/VFX/GetGoldEffectSpawner.h"
#include "game/VFX/LifetimeBar.h"
#include "game/VFX/PetEffectsContainer.h"
#include "game/VFX/SharedVfx.h"
#include "game/VFX/WorldIndication/WorldNotificationObj.h"
#include "game/VFX/WorldIndication/WorldNotificationsSpawner.h"

namespace game {

// DestroyAfterScript and FadeoutParticle are not listed here, since
// UtilsInstaller::RegisterUtilsTypes already names them; a new component of this folder needs its
// header and a line below.
void VfxInstaller::RegisterVfxTypes(FeatureTypes& types) {
    types.Component<SharedVfx>();
    types.Component<AlwaysFrontCamera>();
    types.Component<GetGoldEffectSpawner>();
    types.Component<LifetimeBar>();
    types.Component<PetEffectsContainer>();
    types.Component<WorldNotificationObj>();
    types.Component<WorldNotificationsSpawner>();
}

}  // namespace game
