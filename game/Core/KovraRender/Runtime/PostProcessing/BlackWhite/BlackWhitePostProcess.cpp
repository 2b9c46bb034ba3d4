/*
 * Records the black-and-white settings as global shader values, then draws the picture once into
 * ResultTex. Process reads the fields anew on each call, so a changed setting shows from the next
 * call on.
 */
#include "game/Core/KovraRender/Runtime/PostProcessing/BlackWhite/BlackWhitePostProcess.h"

#include "engine/render/ShaderNames.h"

namespace game {

const int BlackWhitePostProcess::ResultTex = engine::ShaderNames::PropertyId("_POST_PROCESS_BW_TEX");
const int BlackWhitePostProcess::ContrastId = engine::ShaderNames::PropertyId("_bwContrast");
const int BlackWhitePostProcess::SaturationId = engine::ShaderNames::PropertyId("_bwSaturation");
const int BlackWhitePostProcess::ColorWeightId = engine::ShaderNames::PropertyId("_colorWeight");
const int BlackWhitePostProcess::BwToColorByWeightId = engine::ShaderNames::PropertyId("_bwToColorByWeight");

std::pair<engine::RenderTargetIdentifier, int> BlackWhitePostProcess::Process(
    engine::CommandBuffer& buffer, engine::Camera& camera,
    const engine::RenderTargetIdentifier& currentTarget) {
    // The globals are recorded ahead of the draw because the buffer's commands run in the order
    // they were recorded.
    buffer.SetGlobalFloat(ContrastId, contrast);
    buffer.SetGlobalFloat(SaturationId, saturation);
    // A shader vector has four components, so w is filled with 0: the default weight goes out as
    // (1, 0, 0, 0).
    buffer.SetGlobalVector(ColorWeightId, engine::Vector4(colorWeight, 0.0f));
    buffer.SetGlobalVector(BwToColorByWeightId, engine::Vector4(bwToColorByWeight, 0.0f));
    return DrawSinglePass(buffer, camera, currentTarget, ResultTex, ShaderName);
}

}  // namespace game
