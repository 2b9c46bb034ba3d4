/*
 * Passes nine component types, one call each, to the RegisterComponent template, with the header
 * of each included above. A further effect component needs its own include and its own call here
 * before documents can name it.
 */
#include "engine/vfx/VfxComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/vfx/BeamVisual.h"
#include "engine/vfx/CameraShaker.h"
#include "engine/vfx/EffectRenderer.h"
#include "engine/vfx/FeedbackPlayer.h"
#include "engine/vfx/FollowTarget.h"
#include "engine/vfx/ParticleAttractor.h"
#include "engine/vfx/ParticleSystem.h"
#include "engine/vfx/TrailRenderer.h"
#include "engine/vfx/UiParticleEffect.h"

namespace engine {

void RegisterVfxComponents() {
    RegisterComponent<ParticleSystem>();
    RegisterComponent<TrailRenderer>();
    RegisterComponent<BeamVisual>();
    RegisterComponent<EffectRenderer>();
    RegisterComponent<FeedbackPlayer>();
    RegisterComponent<CameraShaker>();
    RegisterComponent<FollowTarget>();
    RegisterComponent<UiParticleEffect>();
    RegisterComponent<ParticleAttractor>();
}

}  // namespace engine
