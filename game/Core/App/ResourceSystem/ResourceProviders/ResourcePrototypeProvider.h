#pragma once

#include <string_view>

#include "engine/di/TypeList.h"
#include "game/Utils/Pool/IPrototypeProvider.h"

namespace game {

class IResourceProvider;

// The object pool's prototypes from the resource providers (bundles first, shipped resources second).
class ResourcePrototypeProvider final : public IPrototypeProvider {
public:
    using Interfaces = engine::TypeList<IPrototypeProvider>;
    using Dependencies = engine::TypeList<IResourceProvider&>;

    explicit ResourcePrototypeProvider(IResourceProvider& resources) : _resources(resources) {}

    engine::SceneObject* LoadPrototype(std::string_view name, engine::TypeId requested) override;

private:
    IResourceProvider& _resources;
};

}  // namespace game
