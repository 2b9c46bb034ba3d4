/*
 * Sends the iteration count, the velocity limit and the intensity to the shader, then draws the
 * picture once into ResultTex. Process does not set the depth or the camera matrices itself; it
 * relies on them being available to the shader when the draw runs.
 */
#include "game/Core/KovraRender/Runtime/PostProcessing/MotionBlur/MotionBlurPostProcess.h"

#include "engine/render/ShaderNames.h"

namespace game {

const int MotionBlurPostProcess::ResultTex = engine::ShaderNames::PropertyId("_KOVRA_MOTION_BLUR_TEX");
const int MotionBlurPostProcess::IterationsId = engine::ShaderNames::PropertyId("_KovraMotionBlurIterations");
const int MotionBlurPostProcess::VelocityClampId =
    engine::ShaderNames::PropertyId("_KovraCameraVelocityClamp");
const int MotionBlurPostProcess::IntensityId = engine::ShaderNames::PropertyId("_KovraMotionBlurIntensity");

std::pair<engine::RenderTargetIdentifier, int> MotionBlurPostProcess::Process(
    engine::CommandBuffer& buffer, engine::Camera& camera,
    const engine::RenderTargetIdentifier& currentTarget) {
    // The shader loops over it: an integer.
    buffer.SetGlobalInt(IterationsId, iterations);
    // The field maxVelocity feeds a property named as a clamp; the value goes out unchanged,
    // without a range check.
    buffer.SetGlobalFloat(VelocityClampId, maxVelocity);
    buffer.SetGlobalFloat(IntensityId, intensity);
    return DrawSinglePass(buffer, camera, currentTarget, ResultTex, ShaderName);
}

}  // namespace game
