/*
 * Registers the battle effects' scene components with the game's feature types in a single call.
 * Component headers such as LifetimeBar.h only forward-declare some types their Refs point to
 * (Renderer, FadeoutParticle, DestroyAfterScript); the headers of those types are included here.
 */
#include "game/Battle/VFX/VfxInstaller.h"

#include "engine/render/Renderer.h"
#include "game/Battle/VFX/AlwaysFrontCamera.h"
#include "game/Battle/VFX/GetGoldEffectSpawner.h"
#include "game/Battle/VFX/LifetimeBar.h"
#include "game/Battle/VFX/PetEffectsContainer.h"
#include "game/Battle/VFX/SharedVfx.h"
#include "game/Battle/VFX/WorldIndication/WorldNotificationObj.h"
#include "game/Battle/VFX/WorldIndication/WorldNotificationsSpawner.h"
#include "game/Utils/DestroyAfterScript.h"
#include "game/Utils/FadeoutParticle.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

// A new component of this group needs its own line here to be registered along with the others.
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
