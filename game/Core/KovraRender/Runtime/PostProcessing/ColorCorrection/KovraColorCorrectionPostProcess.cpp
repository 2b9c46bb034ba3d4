/*
 * Sends the brightness weights and the saturation to the shader as globals, then draws the picture
 * once into ResultTex. The fields are read on each call and nothing is kept between calls.
 */
#include "game/Core/KovraRender/Runtime/PostProcessing/ColorCorrection/KovraColorCorrectionPostProcess.h"

#include "engine/render/ShaderNames.h"

namespace game {

const int KovraColorCorrectionPostProcess::ResultTex =
    engine::ShaderNames::PropertyId("_KOVRA_COLOR_CORRECTION_TEX");
const int KovraColorCorrectionPostProcess::LumaWeightsId =
    engine::ShaderNames::PropertyId("_kovraColorCorrectionLumaWeights");
const int KovraColorCorrectionPostProcess::SaturationId =
    engine::ShaderNames::PropertyId("_kovraColorCorrectionSaturation");

std::pair<engine::RenderTargetIdentifier, int> KovraColorCorrectionPostProcess::Process(
    engine::CommandBuffer& buffer, engine::Camera& camera,
    const engine::RenderTargetIdentifier& currentTarget) {
    // The weights are held as a colour, so all four components go out, alpha included, and they
    // need the colour setter rather than the vector one.
    buffer.SetGlobalColor(LumaWeightsId, lumaWeights);
    buffer.SetGlobalFloat(SaturationId, saturation);
    return DrawSinglePass(buffer, camera, currentTarget, ResultTex, ShaderName);
}

}  // namespace game
