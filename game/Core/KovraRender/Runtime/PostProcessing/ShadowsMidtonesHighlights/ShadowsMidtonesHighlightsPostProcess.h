/*
 * Declares the tone grading effect around one settings struct that holds the colours and ranges.
 * Process sends that struct to the shader in four vectors and draws a single pass.
 */
#pragma once

#include <string_view>

#include "game/Core/KovraRender/Runtime/PostProcessing/Abstractions/PostProcessBase.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/ShadowsMidtonesHighlights/ShadowsMidtonesHighlightsSettings.h"

namespace game {

// Tints the shadows, midtones and highlights of the picture apart.
class ShadowsMidtonesHighlightsPostProcess : public PostProcessBase {
public:
    static constexpr std::string_view TypeName =
        "KovraRender.Runtime.PostProcessing.ShadowsMidtonesHighlights.ShadowsMidtonesHighlightsPostProcess";
    static constexpr std::string_view ShaderName = "Hidden/KovraRender/PostProcess/ShadowsMidtonesHighlights";
    static const int ResultTex;
    static const int ShadowsId;
    static const int MidtonesId;
    static const int HighlightsId;
    // One id covers all four limits, since they travel as the components of a single vector.
    static const int RangeId;

    bool enabled = true;
    ShadowsMidtonesHighlightsSettings shadowsMidtonesHighlights;

    bool Enabled() const override { return enabled; }
    std::pair<engine::RenderTargetIdentifier, int> Process(
        engine::CommandBuffer& buffer, engine::Camera& camera,
        const engine::RenderTargetIdentifier& currentTarget) override;

    template <class V>
    void Visit(V& v) {
        v("enabled", enabled);
        // Hands over the struct as one nested entry; the struct has a Visit of its own that names
        // the colours and limits inside it.
        v("shadowsMidtonesHighlights", shadowsMidtonesHighlights);
    }
};

}  // namespace game
