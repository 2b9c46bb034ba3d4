#pragma once

#include "engine/render/ShaderNames.h"

namespace game {

// The global shader properties and keywords the render pipeline's passes set, as the engine's property
// numbers and global keywords. The table is made once, when it is first used.
class ShaderConstants {
public:
    static const ShaderConstants& Get();

    const int RadialFillShaderParam;
    // The same property as RadialFillShaderParam.
    const int ExpFillParam;
    const int ShadowTxr;
    const int ShadowProjectionMatrix;
    const int ShadowCorrection;
    const int ShadowBias;
    const int ShadowColor;
    const int ShadowBlur;
    const int GlobalLightPos;
    const int GlobalLightDir;
    const int GlobalLightColor;
    const int AmbientLightColor;
    const int GameTime;
    const int LightsCount;
    const int LightsColors;
    const int LightsPositionAndSizes;
    const int LightsCountSpots;
    const int LightsColorsSpots;
    const int LightsAnglesSpots;
    const int LightsPositionAndSizesSpots;
    const int LightsDirectionsSpots;
    const engine::GlobalKeyword PixelLights;
    const engine::GlobalKeyword SpotLights;
    const engine::GlobalKeyword DirectionalLight;
    const engine::GlobalKeyword ShadowsOn;
    const engine::GlobalKeyword ShadowsBlurOn;
    const engine::GlobalKeyword DepthMsaa2;
    const engine::GlobalKeyword DepthMsaa4;
    const engine::GlobalKeyword DepthMsaa8;
    const engine::GlobalKeyword DepthNoMsaa;
    const int ScreenSize;
    const int ViewProjMatrix;
    const int PrevViewProjMatrix;
    const int CameraAspect;

private:
    ShaderConstants();
};

}  // namespace game
