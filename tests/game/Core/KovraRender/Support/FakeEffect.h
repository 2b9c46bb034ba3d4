/*
 * Provides a post effect for tests that draws the current target into a camera-sized temporary and
 * hands that temporary on as the new target.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/ShaderNames.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/Abstractions/PostProcessBase.h"

namespace game::test {

// A post effect that copies the current target into a temporary of its own name.
class FakeEffect : public PostProcessBase {
public:
    FakeEffect(std::string name, bool useDepth, bool enabled = true)
        : _useDepth(useDepth), _enabled(enabled) {
        SetAssetName(std::move(name));
    }
    bool Enabled() const override { return _enabled; }
    bool UseDepthTexture() const override { return _useDepth; }
    std::pair<engine::RenderTargetIdentifier, int> Process(
        engine::CommandBuffer& buffer, engine::Camera& camera,
        const engine::RenderTargetIdentifier& currentTarget) override {
        // An asset named "Blur" gives "_BlurTex", so effects with different names write to
        // different temporaries and can be told apart.
        const int result = engine::ShaderNames::PropertyId("_" + AssetName() + "Tex");
        buffer.GetTemporaryRT(result, camera.PixelWidth(), camera.PixelHeight());
        Draw(buffer, currentTarget, result, GetMaterial(), 0);
        // The same id is returned as target and as number; this class does not release the
        // temporary itself.
        return {result, result};
    }

private:
    bool _useDepth;
    bool _enabled;
};

}  // namespace game::test
