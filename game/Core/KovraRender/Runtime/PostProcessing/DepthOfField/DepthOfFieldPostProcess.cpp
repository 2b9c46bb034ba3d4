/*
 * Records depth of field as five passes of one shader. The circle of confusion is drawn at full
 * size, the picture is filtered and blurred with the bokeh kernel at half size, and a last pass
 * combines the result with the sharp input. Process derives the lens values from the settings and
 * calls PrepareBokehKernel before sending the kernel, which is cached between calls. Validate
 * keeps out settings that would break those divisions.
 */
#include "game/Core/KovraRender/Runtime/PostProcessing/DepthOfField/DepthOfFieldPostProcess.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/ShaderNames.h"

namespace game {

using engine::ShaderNames;

const int DepthOfFieldPostProcess::DofTex = ShaderNames::PropertyId("_DofTex_Final");
const int DepthOfFieldPostProcess::CoCTex = ShaderNames::PropertyId("_FullCoCTexture");
const int DepthOfFieldPostProcess::DoFText0 = ShaderNames::PropertyId("_DoFTex_0");
const int DepthOfFieldPostProcess::DoFText1 = ShaderNames::PropertyId("_DoFTex_1");
const int DepthOfFieldPostProcess::CoCParams = ShaderNames::PropertyId("_CoCParams");
const int DepthOfFieldPostProcess::DownSampleScaleFactor = ShaderNames::PropertyId("_DownSampleScaleFactor");
const int DepthOfFieldPostProcess::BokehKernel = ShaderNames::PropertyId("_BokehKernel");
const int DepthOfFieldPostProcess::BokehConstants = ShaderNames::PropertyId("_BokehConstants");

void DepthOfFieldPostProcess::Validate() {
    // A fresh object supplies the defaults, so the values stand in one place, the member
    // initialisers.
    const DepthOfFieldPostProcess defaults;
    if (aperture == 0) {
        ReportField("aperture", "0 divides by zero");
        aperture = defaults.aperture;
    }
    if (bladeCount <= 0) {
        ReportField("bladeCount", std::to_string(bladeCount) + " is no number of blades");
        bladeCount = defaults.bladeCount;
    }
    // The distance must exceed the focal length in metres, or p - f in Process would be zero or
    // negative. Written as a negated comparison, the test also catches NaN.
    if (!(focusDistance > focalLength / 1000)) {
        ReportField("focusDistance", std::to_string(focusDistance) + " is not beyond the focal length");
        focusDistance = defaults.focusDistance;
        // Tests the distance that was just reset to 10. A focal length of 50 is kept, as 10 >
        // 0.05, while 12000 is replaced, as 10 is not above 12.
        focalLength = focusDistance > focalLength / 1000 ? focalLength : defaults.focalLength;
    }
}

// Gives a fraction of the height that stands for 14 pixels, capped at 0.05: 1080 gives about
// 0.013, and heights of 280 or less reach the cap.
float DepthOfFieldPostProcess::GetMaxBokehRadiusInPixels(float viewportHeight) {
    return std::min(0.05f, 14.0f / viewportHeight);
}

void DepthOfFieldPostProcess::PrepareBokehKernel(float maxRadius, float rcpAspect) {
    _bokehValues = {static_cast<float>(bladeCount), bladeCurvature, bladeRotation};
    // Compares the exact bits of the floats, so even 0 and -0 count as different and lead to a
    // rebuild.
    const Hash128 hash{{std::bit_cast<std::uint32_t>(_bokehValues[0]),
                        std::bit_cast<std::uint32_t>(_bokehValues[1]),
                        std::bit_cast<std::uint32_t>(_bokehValues[2]), 1}};
    if (hash == lastHash) return;
    lastHash = hash;

    constexpr float pi = std::numbers::pi_v<float>;
    const float blades = _bokehValues[0];
    // Inverted so that a bladeCurvature of 1 gives exponent 0 and a round bokeh, and 0 gives the
    // full polygon.
    const float curvature = 1 - bladeCurvature;
    const float rotation = bladeRotation * pi / 180;
    const float nt = std::cos(pi / blades);
    std::size_t index = 0;
    // Three rings of 7, 14 and 21 points fill exactly the 42 entries of the kernel; changing the
    // rings or points means changing KernelSize too. The radii are 8/22, 15/22 and 1.
    for (int ring = 1; ring < 4; ++ring) {
        const float radius = (static_cast<float>(ring) + 1.0f / 7.0f) / (3.0f + 1.0f / 7.0f);
        const int points = 7 * ring;
        for (int point = 0; point < points; ++point) {
            const float phi = 2 * pi * static_cast<float>(point) / static_cast<float>(points);
            // Measures the angle from the middle of the nearest blade edge. With 5 blades and
            // curvature exponent 1, a point at 0 degrees is pulled in to cos(36°), about 0.81 of
            // the radius, while one at the corner, 36 degrees, keeps the full radius.
            const float dt = std::cos(phi - (2 * pi / blades) * std::floor((blades * phi + pi) / (2 * pi)));
            const float r = radius * std::pow(nt / dt, curvature);
            const float u = r * std::cos(phi - rotation);
            const float v = r * std::sin(phi - rotation);
            const float uR = u * maxRadius;
            const float vR = v * maxRadius;
            // Stores the offset, its length and the x offset corrected for the aspect ratio, so
            // the shader need not work them out per sample.
            bokehKernel[index++] = {uR, vR, std::sqrt(uR * uR + vR * vR), uR * rcpAspect};
        }
    }
}

std::pair<engine::RenderTargetIdentifier, int> DepthOfFieldPostProcess::Process(
    engine::CommandBuffer& buffer, engine::Camera& camera,
    const engine::RenderTargetIdentifier& currentTarget) {
    const int width = camera.PixelWidth();
    const int height = camera.PixelHeight();
    const float f = focalLength / 1000;
    const float a = focalLength / aperture;
    const float p = focusDistance;
    // The defaults give 8.93 * 0.05 / (10 - 0.05), about 0.045.
    const float maxCoC = a * f / (p - f);
    const float maxRadius = GetMaxBokehRadiusInPixels(static_cast<float>(height));
    // Uses the halved integer sizes, which match the half-size targets: 1920x1080 gives 540 / 960
    // = 0.5625.
    const float rcpAspect = 1.0f / (static_cast<float>(width / 2) / static_cast<float>(height / 2));

    buffer.SetGlobalVector(CoCParams, {p, maxCoC, maxRadius, rcpAspect});
    buffer.SetGlobalVector(DownSampleScaleFactor, {0.5f, 0.5f, 2.0f, 2.0f});
    buffer.SetGlobalVector(BokehConstants,
                           {2.0f / static_cast<float>(height), 4.0f / static_cast<float>(height), 0, 0});
    PrepareBokehKernel(maxRadius, rcpAspect);
    buffer.SetGlobalVectorArray(BokehKernel, bokehKernel);

    buffer.GetTemporaryRT(CoCTex,
                          engine::RenderTextureDescriptor(width, height, engine::RenderTextureFormat::R8, 0),
                          engine::FilterMode::Bilinear);
    const engine::RenderTextureDescriptor half(width / 2, height / 2, engine::RenderTextureFormat::ARGBHalf,
                                               0);
    // Two half-size targets are needed because the bokeh pass cannot read and write the same one;
    // the post filter then draws back into the first.
    buffer.GetTemporaryRT(DoFText0, half, engine::FilterMode::Bilinear);
    buffer.GetTemporaryRT(DoFText1, half, engine::FilterMode::Bilinear);

    const engine::MaterialPtr& material = CachedMaterial(ShaderName);
    Draw(buffer, currentTarget, CoCTex, material, CircleOfConfusionPass);
    Draw(buffer, currentTarget, DoFText0, material, PreFilterPass);
    Draw(buffer, DoFText0, DoFText1, material, BokehPass);
    Draw(buffer, DoFText1, DoFText0, material, PostFilterPass);

    buffer.GetTemporaryRT(
        DofTex, engine::RenderTextureDescriptor(width, height, engine::RenderTextureFormat::Default, 0));
    // Only the sharp input is passed as the source. The circle of confusion and the blurred
    // picture are other targets of this chain, so they are released after this draw and not
    // before.
    Draw(buffer, currentTarget, DofTex, material, CombinePass);

    buffer.ReleaseTemporaryRT(DoFText0);
    buffer.ReleaseTemporaryRT(DoFText1);
    buffer.ReleaseTemporaryRT(CoCTex);
    return {engine::RenderTargetIdentifier(DofTex), DofTex};
}

}  // namespace game
