/*
 * Converts the three tone colours to linear space, packs the four range limits into one vector and
 * draws the picture once into ResultTex. The settings live in a nested struct that Process just
 * reads, so the stored colours stay as they were entered.
 */
#include "game/Core/KovraRender/Runtime/PostProcessing/ShadowsMidtonesHighlights/ShadowsMidtonesHighlightsPostProcess.h"

#include "engine/render/ShaderNames.h"

namespace game {

const int ShadowsMidtonesHighlightsPostProcess::ResultTex =
    engine::ShaderNames::PropertyId("_SHADOW_MIDTONES_HIGHLIGHTS_TEX");
const int ShadowsMidtonesHighlightsPostProcess::ShadowsId = engine::ShaderNames::PropertyId("_SMHShadows");
const int ShadowsMidtonesHighlightsPostProcess::MidtonesId = engine::ShaderNames::PropertyId("_SMHMidtones");
const int ShadowsMidtonesHighlightsPostProcess::HighlightsId =
    engine::ShaderNames::PropertyId("_SMHHighlights");
const int ShadowsMidtonesHighlightsPostProcess::RangeId = engine::ShaderNames::PropertyId("_SMHRange");

std::pair<engine::RenderTargetIdentifier, int> ShadowsMidtonesHighlightsPostProcess::Process(
    engine::CommandBuffer& buffer, engine::Camera& camera,
    const engine::RenderTargetIdentifier& currentTarget) {
    const ShadowsMidtonesHighlightsSettings& s = shadowsMidtonesHighlights;
    // The shader blends in linear space.
    buffer.SetGlobalVector(ShadowsId, s.shadows.Linear().ToVector());
    // Linear comes before ToVector because the conversion works on a colour; the vector setter
    // then takes the four components as they are.
    buffer.SetGlobalVector(MidtonesId, s.midtones.Linear().ToVector());
    buffer.SetGlobalVector(HighlightsId, s.highlights.Linear().ToVector());
    // The order is the shader's contract: x and y bound the shadows, z and w the highlights. The
    // defaults send (0, 0.3, 0.55, 1), which leaves 0.3 to 0.55 outside both ranges.
    buffer.SetGlobalVector(RangeId, {s.shadowsStart, s.shadowsEnd, s.highlightsStart, s.highLightsEnd});
    return DrawSinglePass(buffer, camera, currentTarget, ResultTex, ShaderName);
}

}  // namespace game
