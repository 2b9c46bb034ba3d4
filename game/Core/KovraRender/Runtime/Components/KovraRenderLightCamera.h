#pragma once

#include <string_view>

#include "game/Core/KovraRender/Runtime/Components/KovraRenderCameraBase.h"
#include "game/Core/KovraRender/Runtime/SRP/KovraRenderPipelineConfig.h"

namespace game {

// Marks the camera that looks along the directional light: the light pass draws the shadow map from it
// (DirectionalLightCameraRenderer). It may lower the pipeline's shadow quality.
class KovraRenderLightCamera : public KovraRenderCameraBase {
public:
    static constexpr std::string_view TypeName = "KovraRenderLightCamera";

    bool overrideShadowRes = false;
    ShadowsMode overrideShadowsMode = ShadowsMode::Off;

    bool OverrideShadowRes() const { return overrideShadowRes; }
    ShadowsMode OverrideShadowsMode() const { return overrideShadowsMode; }

    // A stored mode that is no member is logged with the object's name and read as Off.
    void Awake() override;

    template <class V>
    void Visit(V& v) {
        v("overrideShadowRes", overrideShadowRes);
        v("overrideShadowsMode", overrideShadowsMode);
    }
};

}  // namespace game
