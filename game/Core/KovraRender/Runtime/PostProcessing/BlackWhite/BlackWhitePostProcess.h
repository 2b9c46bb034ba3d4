/*
 * Declares the black-and-white effect: its settings, the ids of the shader values they feed and
 * the pass that applies them. Visit hands the settings by name to a visitor, and Process later
 * sends the same fields to the shader.
 */
#pragma once

#include <string_view>

#include "engine/math/Math.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/Abstractions/PostProcessBase.h"

namespace game {

// Turns the picture grey, keeping the colour that `colorWeight` picks out.
class BlackWhitePostProcess : public PostProcessBase {
public:
    static constexpr std::string_view TypeName =
        "KovraRender.Runtime.PostProcessing.BlackWhite.BlackWhitePostProcess";
    static constexpr std::string_view ShaderName = "Hidden/KovraRender/PostProcess/BlackWhite";
    // These ids are defined in the .cpp and set during static initialisation, so static
    // initialisers in other source files cannot count on them being ready.
    static const int ResultTex;
    static const int ContrastId;
    static const int SaturationId;
    static const int ColorWeightId;
    static const int BwToColorByWeightId;

    bool enabled = true;
    float contrast = 2.3f;
    float saturation = 1.2f;
    engine::Vector3 colorWeight{1, 0, 0};
    engine::Vector3 bwToColorByWeight{1.1f, 0.5f, 0.5f};

    bool Enabled() const override { return enabled; }
    std::pair<engine::RenderTargetIdentifier, int> Process(
        engine::CommandBuffer& buffer, engine::Camera& camera,
        const engine::RenderTargetIdentifier& currentTarget) override;

    // Passes the fields by reference, so one visitor type can read them and another can fill them
    // in.
    template <class V>
    void Visit(V& v) {
        v("enabled", enabled);
        v("contrast", contrast);
        v("saturation", saturation);
        v("colorWeight", colorWeight);
        v("bwToColorByWeight", bwToColorByWeight);
    }
};

}  // namespace game
