#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/serialization/EnumNames.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/Abstractions/PostProcessBase.h"

namespace game {

enum class InitialDownScale : std::int32_t { x2 = 0, x4 = 1 };
ENGINE_ENUM_NAMES(InitialDownScale, x2, x4)

// Makes bright parts glow: the bright pixels, at a half or a quarter of the size, are blurred down a
// chain of smaller targets and back up, and added to the picture.
class BloomEffectPostProcess : public PostProcessBase {
public:
    static constexpr std::string_view TypeName =
        "KovraRender.Runtime.PostProcessing.Bloom.BloomEffectPostProcess";
    static constexpr std::string_view ShaderName = "Hidden/KovraRender/PostProcess/Bloom";
    // Four down and four up targets: at most 5 iterations.
    static constexpr int MaxBlurIterations = 5;
    static const int BloomTex;
    static const int RtTex;
    static const std::array<int, 4> DownTex;
    static const std::array<int, 4> UpTex;
    static const int BloomFilter;
    static const int Spread;
    static const int BloomIntensity;

    bool enabled = true;
    float threshold = 0.25f;
    float softThreshold = 0.5f;
    float intensity = 1;
    float blurSize = 1;
    std::int32_t blurIterations = 2;
    InitialDownScale initialDownScale = InitialDownScale::x2;

    bool Enabled() const override { return enabled; }
    // Throws ArgumentOutOfRangeException for an `initialDownScale` outside the enumeration.
    std::pair<engine::RenderTargetIdentifier, int> Process(
        engine::CommandBuffer& buffer, engine::Camera& camera,
        const engine::RenderTargetIdentifier& currentTarget) override;

    template <class V>
    void Visit(V& v) {
        v("enabled", enabled);
        v("threshold", threshold);
        v("softThreshold", softThreshold);
        v("intensity", intensity);
        v("blurSize", blurSize);
        v("blurIterations", blurIterations);
        v("initialDownScale", initialDownScale);
    }

protected:
    void Validate() override;
};

}  // namespace game
