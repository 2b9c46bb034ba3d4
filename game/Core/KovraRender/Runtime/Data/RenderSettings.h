#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Core/App/ResourceSystem/AssetReference.h"

namespace game {

class PostProcessBase;

// The drawing settings of a game camera: shadow look, the directional and ambient light, the point and
// spot light switches and the post-effect chain. A data asset that each game camera names;
// "DefaultKovraRenderSettings" stands in for a missing one.
class RenderSettings : public IDefinition {
public:
    static constexpr std::string_view TypeName = "KovraRender.Runtime.Data.RenderSettings";

    float shadowBlur = 1;
    float shadowBias = 0;
    engine::Color shadowColor{0, 0, 0, 0};
    float shadowCorrection = 0;
    engine::Color globalLightColor{0, 0, 0, 0};
    float globalLightPower = 0;
    engine::Color ambientLightColor{0, 0, 0, 0};
    float ambientLightPower = 0;
    // Run in list order.
    std::vector<AssetReference<PostProcessBase>> postProcessing;
    bool pointLights = true;
    bool spotLights = true;

    template <class V>
    void Visit(V& v) {
        v("shadowBlur", shadowBlur);
        v("shadowBias", shadowBias);
        v("shadowColor", shadowColor);
        v("shadowCorrection", shadowCorrection);
        v("globalLightColor", globalLightColor);
        v("globalLightPower", globalLightPower);
        v("ambientLightColor", ambientLightColor);
        v("ambientLightPower", ambientLightPower);
        v("postProcessing", postProcessing);
        v("pointLights", pointLights);
        v("spotLights", spotLights);
    }
};

}  // namespace game
