/*
 * Acts as the game's resource provider in tests, serving scene objects from memory. Add parses and
 * builds a template at once, AddObject files a ready one, and both end up in the map that every
 * lookup reads. Add needs a current scene system, whose asset storage receives the built objects.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/SceneDocument.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/serialization/JsonValue.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"

namespace units_test {

// Templates built from JSON documents, by name. Their references to template assets are read
// through the current asset registry, when there is one.
class DocumentTemplates final : public game::IResourceProvider {
public:
    // Adding a name again redirects it to the new template.
    void Add(const std::string& name, const std::string& json) {
        _documents.push_back(engine::JsonDocument::Parse(json, name));
        _templates[name] = &engine::SceneDocument::BuildTemplate(
            _documents.back().Root(), engine::SceneSystem::Current().AssetStorage(), name,
            engine::AssetRegistry::TryCurrent());
    }
    // Answers `root` (kept by the scene system's asset storage) to `name`.
    void AddObject(const std::string& name, engine::SceneObject& root) { _templates[name] = &root; }
    bool Exist(std::string_view name) override { return _templates.contains(std::string(name)); }
    // Templates are built when added, so a name that exists can be served at once.
    bool CanLoadSynchronously(std::string_view name) override { return Exist(name); }
    engine::Task<void> Preload(std::string, engine::CancellationToken) override {
        return engine::CompletedTask();
    }
    // The requested type is ignored: the handle holds a SceneObject whatever the caller asks for.
    // An unknown name throws.
    game::AssetHandle LoadAsset(std::string_view name, const game::TypeDescriptor*) override {
        const auto it = _templates.find(std::string(name));
        if (it == _templates.end())
            throw engine::InvalidOperationException("no template " + std::string(name));
        // The aliasing constructor with an empty owner gives a pointer that does not own its
        // target, so releasing the handle does not delete the template.
        return game::AssetHandle::Of(
            std::shared_ptr<engine::SceneObject>(std::shared_ptr<void>(), it->second), nullptr);
    }
    // The name is taken by value so that the coroutine holds its own copy.
    engine::Task<game::AssetHandle> LoadAssetAsync(std::string name, const game::TypeDescriptor* requested,
                                                   engine::CancellationToken) override {
        co_return LoadAsset(name, requested);
    }

private:
    std::vector<engine::JsonDocument> _documents;
    std::map<std::string, engine::SceneObject*> _templates;
};

}  // namespace units_test
