#include "game/Utils/MaterialInstance.h"

#include <string>

#include "engine/core/Exceptions.h"

namespace game {

engine::Material& MaterialInstance::Of(engine::Renderer& renderer) {
    // After the first access the renderer's first material is its own instance: while that holds,
    // the kept one is still current.
    if (!_material || renderer.SharedMaterial() != _material) {
        _material = renderer.GetMaterial();
        if (!_material) {
            throw engine::InvalidOperationException("The " + renderer.TypeName() + " on '" + renderer.Name() +
                                                    "' has no material");
        }
    }
    return *_material;
}

}  // namespace game
