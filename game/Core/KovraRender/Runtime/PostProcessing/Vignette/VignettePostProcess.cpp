/*
 * Sends the vignette's colour and strength to the shader as globals, then draws the picture once
 * into VignetteTex, whose identifier and id are returned.
 */
#include "game/Core/KovraRender/Runtime/PostProcessing/Vignette/VignettePostProcess.h"

#include "engine/render/ShaderNames.h"

namespace game {

// This id names the output target, whereas the two below name shader inputs; mixing them up would
// still compile, as all three are plain integers.
const int VignettePostProcess::VignetteTex = engine::ShaderNames::PropertyId("_VignetteTex");
const int VignettePostProcess::VignetteColorId = engine::ShaderNames::PropertyId("_vignetteColor");
const int VignettePostProcess::VignetteId = engine::ShaderNames::PropertyId("_vignette");

std::pair<engine::RenderTargetIdentifier, int> VignettePostProcess::Process(
    engine::CommandBuffer& buffer, engine::Camera& camera,
    const engine::RenderTargetIdentifier& currentTarget) {
    buffer.SetGlobalColor(VignetteColorId, vignetteColor);
    buffer.SetGlobalFloat(VignetteId, vignette);
    return DrawSinglePass(buffer, camera, currentTarget, VignetteTex, ShaderName);
}

}  // namespace game
