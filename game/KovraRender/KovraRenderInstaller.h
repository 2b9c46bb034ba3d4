#pragma once

#include "engine/di/ContainerBuilder.h"
#include "game/KovraRender/Runtime/SRP/KovraRenderServices.h"

namespace game {

// The render pipeline's component types (the camera components) and asset types (the pipeline asset
// and the render settings); registering again does nothing.
void RegisterKovraRenderTypes();

// Registers the activation of the shipped pipeline asset with the engine services it draws with.
void InstallKovraRender(engine::ContainerBuilder& builder, const KovraRenderServices& services);

}  // namespace game
