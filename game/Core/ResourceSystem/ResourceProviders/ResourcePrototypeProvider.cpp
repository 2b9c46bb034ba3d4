/*
 * Loads an object template by name, first turning the requested type id into a TypeRegistry entry;
 * callers get a raw pointer that carries no ownership.
 */
#include "game/Core/ResourceSystem/ResourceProviders/ResourcePrototypeProvider.h"

#include "game/Core/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Core/ResourceSystem/TypeRegistry.h"

namespace game {

engine::SceneObject* ResourcePrototypeProvider::LoadPrototype(std::string_view name,
                                                              engine::TypeId requested) {
    return _resources.LoadAsset(name, TypeRegistry::Find(requested)).As<engine::SceneObject>().get();
}

}  // namespace game
