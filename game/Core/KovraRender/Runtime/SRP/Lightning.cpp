/*
 * Packs the visible spot and point lights into fixed-size vector arrays and records them on a
 * command buffer as shader globals. One pass over the lights fills both kinds, and an index means
 * the same light in each array of its kind. The arrays are shared by all calls, so two calls must
 * not run at once.
 */
#include "game/Core/KovraRender/Runtime/SRP/Lightning.h"

#include <algorithm>
#include <cmath>

#include "engine/render/CommandBuffer.h"
#include "engine/render/CullingResults.h"
#include "engine/render/Light.h"
#include "game/Core/KovraRender/Runtime/SRP/ShaderConstants.h"

namespace game {
namespace {

constexpr float kHalfDegreeToRadian = 0.008726646f;  // pi / 360: half a full cone angle, in radians

engine::Vector4 ColorOf(const engine::VisibleLight& light) {
    return light.finalColor.ToVector();
}

}  // namespace

Lightning::State& Lightning::Arrays() {
    static State state;
    return state;
}

engine::Vector4 Lightning::PositionAndSize(const engine::VisibleLight& light) {
    const engine::Vector4 position = light.localToWorldMatrix[3];
    // The fourth component is the inverse squared range: a range of 10 gives 0.01, and a range of
    // 0 gives about 100000 instead of a division by zero.
    return {position.x, position.y, position.z, 1.0f / std::max(light.range * light.range, 0.00001f)};
}

void Lightning::SetupLights(bool spotLights, bool pointLights, const engine::CullingResults& cullingResults,
                            engine::CommandBuffer& buffer) {
    State& s = Arrays();
    int pointCount = 0;
    int spotCount = 0;
    for (const engine::VisibleLight& light : cullingResults.visibleLights) {
        if (light.lightType == engine::LightType::Spot && spotLights) {
            // Skips the light rather than ending the loop, because point lights may still follow
            // once the spot arrays are full.
            if (spotCount >= SpotLightsCount) continue;
            const auto i = static_cast<std::size_t>(spotCount);
            s._positionAndSizesSpots[i] = PositionAndSize(light);
            s._colorsSpots[i] = ColorOf(light);
            // The light shines along its third axis: the vector points back toward the light.
            s._spotDirections[i] = -light.localToWorldMatrix[2];
            const engine::Light* component = light.light.Get();
            // Without a light component the inner angle is 0, whose cosine is 1, so the falloff
            // starts at the cone's axis.
            const float inner = component ? component->InnerSpotAngle() : 0.0f;
            const float innerCos = std::cos(inner * kHalfDegreeToRadian);
            const float outerCos = std::cos(light.spotAngle * kHalfDegreeToRadian);
            // Scale and offset of a linear falloff over the cosine c from the axis: c * a -
            // outerCos * a is 0 at the outer edge and 1 at the inner one. Angles of 0 and 120
            // degrees give cosines 1 and 0.5, so a is 2 and the offset -1. The floor of 0.001
            // limits a to 1000 when both angles meet.
            const float a = 1.0f / std::max(innerCos - outerCos, 0.001f);
            s._spotAngles[i] = {a, -outerCos * a, 0.0f, 0.0f};
            ++spotCount;
        } else if (light.lightType == engine::LightType::Point && pointLights) {
            if (pointCount >= PointLightsCount) continue;
            const auto i = static_cast<std::size_t>(pointCount);
            s._positionAndSizes[i] = PositionAndSize(light);
            s._colors[i] = ColorOf(light);
            ++pointCount;
        }
    }
    const ShaderConstants& sc = ShaderConstants::Get();
    // A kind that is on but found no lights still sends a count of 0, replacing the previous
    // count; a kind that is off sets nothing here, not even its count.
    if (pointLights) {
        buffer.SetGlobalFloat(sc.LightsCount, static_cast<float>(pointCount));
        buffer.SetGlobalVectorArray(sc.LightsColors, s._colors);
        buffer.SetGlobalVectorArray(sc.LightsPositionAndSizes, s._positionAndSizes);
    }
    if (spotLights) {
        buffer.SetGlobalFloat(sc.LightsCountSpots, static_cast<float>(spotCount));
        buffer.SetGlobalVectorArray(sc.LightsColorsSpots, s._colorsSpots);
        buffer.SetGlobalVectorArray(sc.LightsPositionAndSizesSpots, s._positionAndSizesSpots);
        buffer.SetGlobalVectorArray(sc.LightsDirectionsSpots, s._spotDirections);
        buffer.SetGlobalVectorArray(sc.LightsAnglesSpots, s._spotAngles);
    }
}

}  // namespace game
