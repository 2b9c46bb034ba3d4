/*
 * Loads a prototype synchronously through the resource provider and gives null for an asset that
 * is not a scene object; the returned pointer owns nothing.
 */
#include "game/Core/App/ResourceSystem/ResourceProviders/ResourcePrototypeProvider.h"

#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Core/App/ResourceSystem/TypeRegistry.h"

namespace game {

engine::SceneObject* ResourcePrototypeProvider::LoadPrototype(std::string_view name,
                                                              engine::TypeId requested) {
    return _resources.LoadAsset(name, TypeRegistry::Find(requested)).As<engine::SceneObject>().get();
}

}  // namespace game
