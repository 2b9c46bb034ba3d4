#pragma once

#include <string_view>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Utils/MaterialInstance.h"

namespace game {

// A world-space progress ring of two faces. The ring shader reads the filled angle in degrees from
// the float "_Fill"; both faces show the same main texture. Writes go to the renderers' own material
// instances.
class RadialFIllProgressRenderer : public engine::Component {
public:
    static constexpr std::string_view TypeName = "RadialFIllProgressRenderer";

    engine::Ref<engine::Renderer> rendererFront;
    engine::Ref<engine::Renderer> rendererBack;

    // Sets `texture` as the main texture of both faces. Throws InvalidOperationException when a face
    // is not set or has no material.
    void SetupTexture(engine::TexturePtr texture);
    // Fills `progress` (0 to 1) of the ring: "_Fill" of the front face = progress x 360. Without a
    // front face it does nothing; the back face is not touched.
    void Setup(float progress);

    template <class V>
    void Visit(V& v) {
        v("rendererFront", rendererFront);
        v("rendererBack", rendererBack);
    }

private:
    MaterialInstance _front;
    MaterialInstance _back;
};

}  // namespace game
