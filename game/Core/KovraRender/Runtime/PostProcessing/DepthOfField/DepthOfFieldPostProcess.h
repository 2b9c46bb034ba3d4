#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/math/Math.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/Abstractions/PostProcessBase.h"

namespace game {

// Blurs what lies before and behind the focus distance with a bokeh of the lens's blades, at half
// size, and blends it with the sharp picture by each pixel's circle of confusion.
class DepthOfFieldPostProcess : public PostProcessBase {
public:
    static constexpr std::string_view TypeName =
        "KovraRender.Runtime.PostProcessing.DepthOfField.DepthOfFieldPostProcess";
    static constexpr std::string_view ShaderName = "Hidden/KovraRender/PostProcess/DepthOfField";
    static constexpr int CircleOfConfusionPass = 0;
    static constexpr int PreFilterPass = 1;
    static constexpr int BokehPass = 2;
    static constexpr int PostFilterPass = 3;
    static constexpr int CombinePass = 4;
    static constexpr int KernelSize = 42;
    static const int DofTex;
    static const int CoCTex;
    static const int DoFText0;
    static const int DoFText1;
    static const int CoCParams;
    static const int DownSampleScaleFactor;
    static const int BokehKernel;
    static const int BokehConstants;

    // The bits of the three blade values; the top word is 1 once a kernel was built, so that no
    // values match the empty key.
    struct Hash128 {
        std::uint32_t words[4] = {0, 0, 0, 0};
        friend bool operator==(const Hash128&, const Hash128&) = default;
    };

    bool enabled = true;
    float focusDistance = 10;
    float aperture = 5.6f;
    // In millimetres.
    float focalLength = 50;
    std::int32_t bladeCount = 5;
    float bladeCurvature = 1;
    // In degrees.
    float bladeRotation = 0;

    bool Enabled() const override { return enabled; }
    bool UseDepthTexture() const override { return true; }
    std::pair<engine::RenderTargetIdentifier, int> Process(
        engine::CommandBuffer& buffer, engine::Camera& camera,
        const engine::RenderTargetIdentifier& currentTarget) override;

    // Rebuilds the kernel when the blade values changed since the last build; a new radius or
    // aspect alone keeps it.
    void PrepareBokehKernel(float maxRadius, float rcpAspect);
    static float GetMaxBokehRadiusInPixels(float viewportHeight);
    const std::array<engine::Vector4, KernelSize>& Kernel() const { return bokehKernel; }

    template <class V>
    void Visit(V& v) {
        v("enabled", enabled);
        v("focusDistance", focusDistance);
        v("aperture", aperture);
        v("focalLength", focalLength);
        v("bladeCount", bladeCount);
        v("bladeCurvature", bladeCurvature);
        v("bladeRotation", bladeRotation);
    }

protected:
    void Validate() override;

private:
    std::array<engine::Vector4, KernelSize> bokehKernel{};
    std::array<float, 3> _bokehValues{};
    Hash128 lastHash;
};

}  // namespace game
