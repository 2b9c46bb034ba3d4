/*
 * Declares the chromatic aberration effect with its settings, its quality levels and the shader
 * names it drives. Visit exposes the settings to a visitor, Validate corrects the quality, and
 * Process turns the fields into shader values and keywords.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/render/ShaderNames.h"
#include "engine/serialization/EnumNames.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/Abstractions/PostProcessBase.h"

namespace game {

// With a fixed underlying type the enumeration can hold any 32-bit integer, such as 7 from a cast,
// which is why Validate checks it.
enum class QualityLevel : std::int32_t { Low = 0, High = 1 };
ENGINE_ENUM_NAMES(QualityLevel, Low, High)

// Splits the colour channels apart towards the edges (lateral) and along the depth of the picture
// (axial, sampled more often in high quality).
class ChromaticAbberationPostProcess : public PostProcessBase {
public:
    static constexpr std::string_view TypeName =
        "KovraRender.Runtime.PostProcessing.ChromaticAbberation.ChromaticAbberationPostProcess";
    static constexpr std::string_view ShaderName = "Hidden/KovraRender/PostProcess/ChromaticAbberation";
    static const int ResultTex;
    static const int LateralShiftId;
    static const int AxialStrengthId;
    static const int AxialShiftId;
    // Unlike the ids above, these are keyword objects that switch shader variants on and off, not
    // values the shader reads.
    static const engine::GlobalKeyword AxialSampleLow;
    static const engine::GlobalKeyword AxialSampleHigh;

    bool enabled = true;
    float lateralShift = 0.3f;
    // 0 turns the axial part off altogether, whatever axialQuality says; the lateral shift is
    // still sent.
    float axialStrength = 0.8f;
    float axialShift = 0.3f;
    QualityLevel axialQuality = QualityLevel::Low;

    bool Enabled() const override { return enabled; }
    std::pair<engine::RenderTargetIdentifier, int> Process(
        engine::CommandBuffer& buffer, engine::Camera& camera,
        const engine::RenderTargetIdentifier& currentTarget) override;

    template <class V>
    void Visit(V& v) {
        v("enabled", enabled);
        v("lateralShift", lateralShift);
        v("axialStrength", axialStrength);
        v("axialShift", axialShift);
        v("axialQuality", axialQuality);
    }

protected:
    // Reports a quality that is neither Low nor High and sets it to Low.
    void Validate() override;
};

}  // namespace game
