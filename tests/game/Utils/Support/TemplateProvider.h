/*
 * Serves test-made templates through the resource provider interface. A test adds an object under
 * a name and fills it in; the synchronous and asynchronous loads then both end in the same lookup,
 * which counts the request and returns a handle that owns nothing.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"

namespace game::test {

// Object templates by name, kept in the scene system's asset storage; counts the loads.
class TemplateProvider : public IResourceProvider {
public:
    engine::SceneObject& Add(const std::string& name) {
        engine::SceneObject& root = engine::SceneSystem::Current().AssetStorage().CreateObject(name);
        // Adding a name again points it at the new object; the earlier object is not destroyed
        // here.
        _templates[name] = &root;
        return root;
    }
    bool Exist(std::string_view name) override { return _templates.contains(std::string(name)); }
    bool CanLoadSynchronously(std::string_view name) override { return Exist(name); }
    engine::Task<void> Preload(std::string, engine::CancellationToken) override {
        return engine::CompletedTask();
    }
    AssetHandle LoadAsset(std::string_view name, const TypeDescriptor*) override {
        // Counted before the lookup, so a request for an unknown name raises the count too,
        // although it throws.
        ++loads;
        auto it = _templates.find(std::string(name));
        if (it == _templates.end()) {
            throw engine::InvalidOperationException("Resource with name " + std::string(name) +
                                                    " not exist in resource system");
        }
        // The scene system keeps templates: the handle only points at it.
        return AssetHandle::Of(std::shared_ptr<engine::SceneObject>(std::shared_ptr<void>(), it->second),
                               nullptr);
    }
    engine::Task<AssetHandle> LoadAssetAsync(std::string name, const TypeDescriptor* requested,
                                             engine::CancellationToken) override {
        // Goes through the synchronous load, so one asynchronous request adds one to `loads`.
        co_return LoadAsset(name, requested);
    }

    int loads = 0;

private:
    std::map<std::string, engine::SceneObject*> _templates;
};

}  // namespace game::test
