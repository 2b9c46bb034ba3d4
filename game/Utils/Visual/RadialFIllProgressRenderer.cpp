/*
 * Drives the ring's material instances: SetupTexture needs both faces, while Setup tolerates a
 * missing front face.
 */
#include "game/Utils/Visual/RadialFIllProgressRenderer.h"

#include "engine/render/Shader.h"
#include "game/Utils/RequiredReference.h"

namespace game {
namespace {

int RadialFillPropertyId() {
    // Looked up on the first call and reused by all rings.
    static const int id = engine::Shader::PropertyToID("_Fill");
    return id;
}

}  // namespace

void RadialFIllProgressRenderer::SetupTexture(engine::TexturePtr texture) {
    // Copied here because the back face takes the pointer by move afterwards.
    _front.Of(Required(rendererFront, "rendererFront", *this)).SetMainTexture(texture);
    _back.Of(Required(rendererBack, "rendererBack", *this)).SetMainTexture(std::move(texture));
}

void RadialFIllProgressRenderer::Setup(float progress) {
    engine::Renderer* front = rendererFront.Get();
    if (!front) return;
    // A progress of 0.25 writes 90 degrees; values are not clamped.
    _front.Of(*front).SetFloat(RadialFillPropertyId(), progress * 360.0f);
}

}  // namespace game
