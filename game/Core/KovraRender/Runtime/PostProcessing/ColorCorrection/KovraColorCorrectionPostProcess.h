/*
 * Declares the colour correction effect: two settings, the shader ids they are sent under and a
 * single-pass Process. Visit passes the settings by name and reference to a visitor.
 */
#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/Abstractions/PostProcessBase.h"

namespace game {

// Moves each pixel's colour towards or away from its brightness (weighted by `lumaWeights`).
class KovraColorCorrectionPostProcess : public PostProcessBase {
public:
    static constexpr std::string_view TypeName =
        "KovraRender.Runtime.PostProcessing.ColorCorrection.KovraColorCorrectionPostProcess";
    // The shader path lacks the class name's prefix, so it cannot be derived from the class name.
    static constexpr std::string_view ShaderName = "Hidden/KovraRender/PostProcess/ColorCorrection";
    static const int ResultTex;
    static const int LumaWeightsId;
    static const int SaturationId;

    bool enabled = true;
    engine::Color lumaWeights{0.25f, 0.7f, 0.25f, 1};
    float saturation = 0.8f;

    bool Enabled() const override { return enabled; }
    std::pair<engine::RenderTargetIdentifier, int> Process(
        engine::CommandBuffer& buffer, engine::Camera& camera,
        const engine::RenderTargetIdentifier& currentTarget) override;

    // The strings name the fields for the visitor and are separate from the members, so renaming a
    // member does not change them.
    template <class V>
    void Visit(V& v) {
        v("enabled", enabled);
        v("lumaWeights", lumaWeights);
        v("saturation", saturation);
    }
};

}  // namespace game
