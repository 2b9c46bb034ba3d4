/*
 * Declares the camera motion blur: its three settings, their shader ids and a single-pass Process.
 * The effect reports through UseDepthTexture that it needs the depth, and Visit exposes the
 * settings to a visitor.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "game/Core/KovraRender/Runtime/PostProcessing/Abstractions/PostProcessBase.h"

namespace game {

// Smears the picture along the camera's motion, found from the depth and the previous frame's
// view-projection.
class MotionBlurPostProcess : public PostProcessBase {
public:
    static constexpr std::string_view TypeName =
        "KovraRender.Runtime.PostProcessing.MotionBlur.MotionBlurPostProcess";
    // The path ends in CameraMotionBlur, which differs from the class name, so the two have to be
    // kept in step by hand.
    static constexpr std::string_view ShaderName = "Hidden/KovraRender/PostProcess/CameraMotionBlur";
    static const int ResultTex;
    static const int IterationsId;
    static const int VelocityClampId;
    static const int IntensityId;

    bool enabled = true;
    std::int32_t iterations = 2;
    // This and the intensity start at 0, so an effect on which neither was set sends zeros to the
    // shader.
    float maxVelocity = 0;
    float intensity = 0;

    bool Enabled() const override { return enabled; }
    bool UseDepthTexture() const override { return true; }
    std::pair<engine::RenderTargetIdentifier, int> Process(
        engine::CommandBuffer& buffer, engine::Camera& camera,
        const engine::RenderTargetIdentifier& currentTarget) override;

    template <class V>
    void Visit(V& v) {
        v("enabled", enabled);
        v("iterations", iterations);
        v("maxVelocity", maxVelocity);
        v("intensity", intensity);
    }
};

}  // namespace game
