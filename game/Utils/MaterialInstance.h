#pragma once

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {

// A component's hold on a renderer's own material instance (the renderer makes it on first access):
// kept between calls and taken anew only when the renderer's first material changed, so per-frame
// writes cost no copy and no allocation.
class MaterialInstance {
public:
    // The own instance of `renderer`'s first material. Throws InvalidOperationException when the
    // renderer has no material (a configuration error).
    engine::Material& Of(engine::Renderer& renderer);

private:
    engine::MaterialPtr _material;
};

}  // namespace game
