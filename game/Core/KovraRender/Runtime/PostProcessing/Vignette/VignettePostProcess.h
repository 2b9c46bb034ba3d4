/*
 * Holds the tunable values of one effect in the post-processing chain, whose Process records its
 * commands from the current target and returns the target and name that the next step reads.
 */
#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/Abstractions/PostProcessBase.h"

namespace game {

// Darkens the picture towards its edges in a colour.
class VignettePostProcess : public PostProcessBase {
public:
    static constexpr std::string_view TypeName =
        "KovraRender.Runtime.PostProcessing.Vignette.VignettePostProcess";
    static constexpr std::string_view ShaderName = "Hidden/KovraRender/PostProcess/Vignette";
    static const int VignetteTex;
    static const int VignetteColorId;
    static const int VignetteId;

    bool enabled = true;
    engine::Color vignetteColor{0.25f, 0.7f, 0.25f, 1};
    float vignette = 0.8f;

    bool Enabled() const override { return enabled; }
    std::pair<engine::RenderTargetIdentifier, int> Process(
        engine::CommandBuffer& buffer, engine::Camera& camera,
        const engine::RenderTargetIdentifier& currentTarget) override;

    template <class V>
    void Visit(V& v) {
        // Fields are passed as references under fixed names, so a visitor can read them or write
        // them back.
        v("enabled", enabled);
        v("vignetteColor", vignetteColor);
        v("vignette", vignette);
    }
};

}  // namespace game
