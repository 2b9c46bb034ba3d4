/*
 * Forwards Play and Stop to the particle system on the same object, children included; without
 * such a system both do nothing.
 */
#include "engine/vfx/UiParticleEffect.h"

#include "engine/scene/SceneObject.h"

namespace engine {

ParticleSystem* UiParticleEffect::System() const {
    return GetObject().GetComponent<ParticleSystem>();
}

void UiParticleEffect::Play() {
    if (ParticleSystem* system = System()) system->Play(true);
}

void UiParticleEffect::Stop(ParticleSystemStopBehavior behavior) {
    if (ParticleSystem* system = System()) system->Stop(true, behavior);
}

}  // namespace engine
