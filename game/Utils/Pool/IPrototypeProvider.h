#pragma once

#include <string_view>

#include "engine/di/TypeId.h"
#include "engine/scene/SceneObject.h"

namespace game {

// Where the object pool loads a prototype by name when Get is given none: the game's resource providers
// (ResourcePrototypeProvider), which the shared utilities do not know.
class IPrototypeProvider {
public:
    virtual ~IPrototypeProvider() = default;

    // The root object of the object template `name`, loaded for a component of type `requested`; null
    // when the asset is not an object template. Throws as the resource providers do for an unknown name.
    // The template stays owned by the scene system.
    virtual engine::SceneObject* LoadPrototype(std::string_view name, engine::TypeId requested) = 0;
};

}  // namespace game
