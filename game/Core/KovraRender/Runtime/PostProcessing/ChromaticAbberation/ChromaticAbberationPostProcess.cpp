/*
 * Sends the shift and strength settings to the shader, picks the axial sampling variant through
 * two keywords and draws the picture once into ResultTex. Validate repairs an unknown quality, and
 * Process copes with one as well by treating it as low.
 */
#include "game/Core/KovraRender/Runtime/PostProcessing/ChromaticAbberation/ChromaticAbberationPostProcess.h"

#include <string>

namespace game {

const int ChromaticAbberationPostProcess::ResultTex =
    engine::ShaderNames::PropertyId("_ChromaticAbberationTex");
const int ChromaticAbberationPostProcess::LateralShiftId = engine::ShaderNames::PropertyId("_LateralShift");
const int ChromaticAbberationPostProcess::AxialStrengthId = engine::ShaderNames::PropertyId("_AxialStrength");
const int ChromaticAbberationPostProcess::AxialShiftId = engine::ShaderNames::PropertyId("_AxialShift");
const engine::GlobalKeyword ChromaticAbberationPostProcess::AxialSampleLow("AXIAL_SAMPLE_LOW");
const engine::GlobalKeyword ChromaticAbberationPostProcess::AxialSampleHigh("AXIAL_SAMPLE_HIGH");

void ChromaticAbberationPostProcess::Validate() {
    // Both known values are tested by name, so a new level has to be added here or it would be
    // reset to Low.
    if (axialQuality != QualityLevel::Low && axialQuality != QualityLevel::High) {
        ReportField("axialQuality",
                    std::to_string(static_cast<std::int32_t>(axialQuality)) + " is no QualityLevel");
        axialQuality = QualityLevel::Low;
    }
}

std::pair<engine::RenderTargetIdentifier, int> ChromaticAbberationPostProcess::Process(
    engine::CommandBuffer& buffer, engine::Camera& camera,
    const engine::RenderTargetIdentifier& currentTarget) {
    buffer.SetGlobalFloat(LateralShiftId, lateralShift);
    buffer.SetGlobalFloat(AxialStrengthId, axialStrength);
    buffer.SetGlobalFloat(AxialShiftId, axialShift);
    // Without axial strength there is nothing to sample along the depth.
    const bool axial = axialStrength != 0;
    // Both keywords are written on each call, so a choice from an earlier call does not linger. At
    // most one is on: strength 0.8 with Low turns on AXIAL_SAMPLE_LOW alone, and strength 0 turns
    // both off.
    buffer.SetKeyword(AxialSampleHigh, axial && axialQuality == QualityLevel::High);
    buffer.SetKeyword(AxialSampleLow, axial && axialQuality != QualityLevel::High);
    return DrawSinglePass(buffer, camera, currentTarget, ResultTex, ShaderName);
}

}  // namespace game
