/*
 * Registers a light with the current RenderSystem when enabled and removes it when disabled, if a
 * system exists.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderSystem.h"

namespace engine {

void Light::OnEnable() {
    if (RenderSystem* system = RenderSystem::TryCurrent()) system->Add(*this);
}

void Light::OnDisable() {
    if (RenderSystem* system = RenderSystem::TryCurrent()) system->Remove(*this);
}

}  // namespace engine
