/*
 * Resolves shader property names to engine numbers and builds the global keywords in one constant
 * table, so that passes use stored members instead of repeating the strings. Get returns the same
 * object on each call, and its const members cannot change after construction.
 */
#include "game/Core/KovraRender/Runtime/SRP/ShaderConstants.h"

namespace game {

using engine::GlobalKeyword;
using engine::ShaderNames;

const ShaderConstants& ShaderConstants::Get() {
    // A function-local static is built by the first caller, even if several threads arrive
    // together, and does not depend on the initialisation order of other globals.
    static const ShaderConstants constants;
    return constants;
}

// Some strings differ from their member names: ShadowBlur is "_shadowsBlur", LightsDirectionsSpots
// is "_lightSpotsDirections" and PixelLights is "_POINT_LIGHTS_ON". Search for the string, not the
// member, when matching a shader. Members are initialised in the header's order whatever the order
// here, which is harmless because none reads another.
ShaderConstants::ShaderConstants()
    : RadialFillShaderParam(ShaderNames::PropertyId("_Fill")),
      ExpFillParam(ShaderNames::PropertyId("_Fill")),
      ShadowTxr(ShaderNames::PropertyId("_shadowTxr")),
      ShadowProjectionMatrix(ShaderNames::PropertyId("_shadowProjectionMatrix")),
      ShadowCorrection(ShaderNames::PropertyId("_shadowCorrection")),
      ShadowBias(ShaderNames::PropertyId("_shadowBias")),
      ShadowColor(ShaderNames::PropertyId("_shadowColor")),
      ShadowBlur(ShaderNames::PropertyId("_shadowsBlur")),
      GlobalLightPos(ShaderNames::PropertyId("_globalLightPos")),
      GlobalLightDir(ShaderNames::PropertyId("_globalLightDir")),
      GlobalLightColor(ShaderNames::PropertyId("_globalLightColor")),
      AmbientLightColor(ShaderNames::PropertyId("_ambientLightColor")),
      GameTime(ShaderNames::PropertyId("_gameTime")),
      LightsCount(ShaderNames::PropertyId("_lightsCount")),
      LightsColors(ShaderNames::PropertyId("_lightColors")),
      LightsPositionAndSizes(ShaderNames::PropertyId("_lightPositionAndSizes")),
      LightsCountSpots(ShaderNames::PropertyId("_lightsCountSpots")),
      LightsColorsSpots(ShaderNames::PropertyId("_lightColorsSpots")),
      LightsAnglesSpots(ShaderNames::PropertyId("_lightAnglesSpots")),
      LightsPositionAndSizesSpots(ShaderNames::PropertyId("_lightPositionAndSizesSpots")),
      LightsDirectionsSpots(ShaderNames::PropertyId("_lightSpotsDirections")),
      PixelLights("_POINT_LIGHTS_ON"),
      SpotLights("_SPOT_LIGHTS_ON"),
      DirectionalLight("_DIRECTIONAL_LIGHT_ON"),
      ShadowsOn("_SHADOWS_ON"),
      ShadowsBlurOn("_SHADOWS_BLUR_ON"),
      DepthMsaa2("_DEPTH_MSAA_2"),
      DepthMsaa4("_DEPTH_MSAA_4"),
      DepthMsaa8("_DEPTH_MSAA_8"),
      DepthNoMsaa("_DEPTH_NO_MSAA"),
      ScreenSize(ShaderNames::PropertyId("_ScreenSize")),
      ViewProjMatrix(ShaderNames::PropertyId("_ViewProjM")),
      PrevViewProjMatrix(ShaderNames::PropertyId("_PrevViewProjM")),
      CameraAspect(ShaderNames::PropertyId("_CameraAspect")) {}

}  // namespace game
