/*
 * Builds the glow as a chain of draws that share one material and differ by pass number. The
 * bright pixels are filtered into a reduced target, halved step by step, doubled back up the same
 * number of times and then combined with the untouched input at full size. Temporary targets are
 * handed along the chain: once a step has drawn from its source, that source is released and the
 * new target becomes the source. Validate corrects bad settings, while Process checks them again
 * because fields can change later.
 */
#include "game/Core/KovraRender/Runtime/PostProcessing/Bloom/BloomEffectPostProcess.h"

#include <algorithm>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ShaderNames.h"

namespace game {

using engine::ShaderNames;

const int BloomEffectPostProcess::BloomTex = ShaderNames::PropertyId("_POSTPROCESS_BLOOM_TEX_TEMP");
const int BloomEffectPostProcess::RtTex = ShaderNames::PropertyId("_POSTPROCESS_BLOOM_TEX_RESULT");
const std::array<int, 4> BloomEffectPostProcess::DownTex = {
    ShaderNames::PropertyId("_POSTPROCESS_BLOOM_TEX_DOWN_1"),
    ShaderNames::PropertyId("_POSTPROCESS_BLOOM_TEX_DOWN_2"),
    ShaderNames::PropertyId("_POSTPROCESS_BLOOM_TEX_DOWN_3"),
    ShaderNames::PropertyId("_POSTPROCESS_BLOOM_TEX_DOWN_4")};
const std::array<int, 4> BloomEffectPostProcess::UpTex = {
    ShaderNames::PropertyId("_POSTPROCESS_BLOOM_TEX_UP_1"),
    ShaderNames::PropertyId("_POSTPROCESS_BLOOM_TEX_UP_2"),
    ShaderNames::PropertyId("_POSTPROCESS_BLOOM_TEX_UP_3"),
    ShaderNames::PropertyId("_POSTPROCESS_BLOOM_TEX_UP_4")};
const int BloomEffectPostProcess::BloomFilter = ShaderNames::PropertyId("_BloomFilter");
const int BloomEffectPostProcess::Spread = ShaderNames::PropertyId("_Spread");
const int BloomEffectPostProcess::BloomIntensity = ShaderNames::PropertyId("_BloomIntensity");

namespace {

// These numbers pick the pass within the bloom shader, so they have to match the order of the
// passes there.
constexpr int kPrefilterPass = 0;
constexpr int kDownsamplePass = 1;
constexpr int kUpsamplePass = 2;
constexpr int kCombinePass = 3;

}  // namespace

// Puts settings back into the range Process can work with. An unknown down scale is reported and
// becomes x2, and too many iterations are cut to the maximum with a warning. Counts below 1 are
// left alone, since Process then just skips the blur chain.
void BloomEffectPostProcess::Validate() {
    if (initialDownScale != InitialDownScale::x2 && initialDownScale != InitialDownScale::x4) {
        ReportField("initialDownScale",
                    std::to_string(static_cast<std::int32_t>(initialDownScale)) + " is no InitialDownScale");
        initialDownScale = InitialDownScale::x2;
    }
    if (blurIterations > MaxBlurIterations) {
        engine::Log::Warning("The post effect " + AssetName() + ": blurIterations " +
                             std::to_string(blurIterations) + " is more than the " +
                             std::to_string(MaxBlurIterations) + " its targets allow; " +
                             std::to_string(MaxBlurIterations) + " is used");
        blurIterations = MaxBlurIterations;
    }
}

std::pair<engine::RenderTargetIdentifier, int> BloomEffectPostProcess::Process(
    engine::CommandBuffer& buffer, engine::Camera& camera,
    const engine::RenderTargetIdentifier& currentTarget) {
    int divisor = 0;
    // The enumerators hold 0 and 1, not the factors themselves, so they are mapped to divisors
    // here. This happens before anything is recorded, so a throw leaves the buffer without a
    // half-finished effect.
    switch (initialDownScale) {
        case InitialDownScale::x2:
            divisor = 2;
            break;
        case InitialDownScale::x4:
            divisor = 4;
            break;
        default:
            throw engine::ArgumentOutOfRangeException(
                "initialDownScale " + std::to_string(static_cast<std::int32_t>(initialDownScale)) +
                " is no InitialDownScale");
    }
    const engine::MaterialPtr& material = CachedMaterial(ShaderName);
    const int pixelWidth = camera.PixelWidth();
    const int pixelHeight = camera.PixelHeight();
    // Integer division drops a remainder: a 1920x1080 camera gives 960x540 with x2 and 480x270
    // with x4.
    int w = pixelWidth / divisor;
    int h = pixelHeight / divisor;
    buffer.GetTemporaryRT(BloomTex,
                          engine::RenderTextureDescriptor(w, h, engine::RenderTextureFormat::Default, 0));

    // The knee is the width of the soft range below the threshold; with the defaults it is 0.25 *
    // 0.5 = 0.125.
    const float knee = threshold * softThreshold;
    buffer.SetGlobalFloat(Spread, blurSize);
    // Packs the threshold curve so that the shader need not derive it per pixel. The defaults give
    // about (0.25, 0.125, 0.25, 2). The small addend keeps the last division finite when the knee
    // is 0.
    buffer.SetGlobalVector(BloomFilter, {threshold, threshold - knee, 2 * knee, 0.25f / (knee + 0.00001f)});
    buffer.SetGlobalFloat(BloomIntensity, intensity);

    Draw(buffer, currentTarget, BloomTex, material, kPrefilterPass);
    int source = BloomTex;
    // Values set in code after the load are held to the targets there are, too.
    const int steps = std::min(blurIterations, MaxBlurIterations) - 1;
    // The prefilter counts as the first iteration, so 5 iterations make 4 steps, one for each
    // entry of DownTex. With 1 or fewer, neither loop runs and the prefiltered target goes
    // straight to the combine.
    for (int i = 0; i < steps; ++i) {
        w /= 2;
        h /= 2;
        const int down = DownTex[static_cast<std::size_t>(i)];
        buffer.GetTemporaryRT(down,
                              engine::RenderTextureDescriptor(w, h, engine::RenderTextureFormat::Default, 0));
        Draw(buffer, source, down, material, kDownsamplePass);
        // The draw from this target is already recorded, so it can be given back now. In the first
        // step this releases BloomTex itself, which leaves that name free to be bound to the final
        // blur below.
        buffer.ReleaseTemporaryRT(source);
        source = down;
    }
    // Climbs back as many steps as were taken down. With the defaults and a 1920x1080 camera the
    // sizes run 960x540, 480x270, 960x540. An odd size loses a pixel on the way: 135 becomes 67
    // and returns as 134.
    for (int j = 0; j < steps; ++j) {
        w *= 2;
        h *= 2;
        const int up = UpTex[static_cast<std::size_t>(j)];
        buffer.GetTemporaryRT(up,
                              engine::RenderTextureDescriptor(w, h, engine::RenderTextureFormat::Default, 0));
        Draw(buffer, source, up, material, kUpsamplePass);
        buffer.ReleaseTemporaryRT(source);
        source = up;
    }
    // The combine reads the bloom under the prefilter's name.
    buffer.SetGlobalTexture(BloomTex, source);
    buffer.GetTemporaryRT(RtTex, engine::RenderTextureDescriptor(pixelWidth, pixelHeight,
                                                                 engine::RenderTextureFormat::Default, 0));
    // Draws from the original input, not from the blur; the blur reaches this pass through the
    // global texture set above, so source must stay allocated until this draw is recorded.
    Draw(buffer, currentTarget, RtTex, material, kCombinePass);
    buffer.ReleaseTemporaryRT(source);
    // RtTex is not released here, because the returned identifier still refers to it; its id is
    // returned alongside.
    return {engine::RenderTargetIdentifier(RtTex), RtTex};
}

}  // namespace game
