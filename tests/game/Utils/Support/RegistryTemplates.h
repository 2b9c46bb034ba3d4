#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/AssetRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"

namespace game::test {

// Object templates from the asset registry: the content's templates and the template builders a test
// registers; a name it has none of gives nothing.
class RegistryTemplates final : public IResourceProvider {
public:
    bool Exist(std::string_view name) override {
        return engine::AssetRegistry::Current().TryLoadTemplate(name) != nullptr;
    }
    bool CanLoadSynchronously(std::string_view name) override { return Exist(name); }
    engine::Task<void> Preload(std::string, engine::CancellationToken) override {
        return engine::CompletedTask();
    }
    AssetHandle LoadAsset(std::string_view name, const TypeDescriptor*) override {
        engine::SceneObject* root = engine::AssetRegistry::Current().TryLoadTemplate(name);
        // The registry keeps its templates: the handle only points at one.
        return AssetHandle::Of(std::shared_ptr<engine::SceneObject>(std::shared_ptr<void>(), root), nullptr);
    }
    engine::Task<AssetHandle> LoadAssetAsync(std::string name, const TypeDescriptor* type,
                                             engine::CancellationToken) override {
        co_return LoadAsset(name, type);
    }
};

}  // namespace game::test
