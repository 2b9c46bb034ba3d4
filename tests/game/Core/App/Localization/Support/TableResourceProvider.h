/*
 * Serves localisation tables from memory, so that a test can set, replace or withhold a language
 * and count its loads. Tests fill it with Set, and the code under test reads it through the
 * IResourceProvider methods. The synchronous and asynchronous loads share one path, so both are
 * counted.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/AssetRegistry.h"
#include "game/Core/App/ResourceSystem/EngineAssetTypes.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Core/App/ResourceSystem/TypeRegistry.h"

namespace localization_test {

// Localisation tables as text assets by name; a name mapped to nothing exists but loads as nothing.
// Counts the loads of each name.
class TableResourceProvider final : public game::IResourceProvider {
public:
    // LoadAsset looks up the descriptor of TextAsset in the type registry, so the types are
    // registered first.
    TableResourceProvider() { game::EngineAssetTypes::Register(); }

    void Set(std::string name, std::optional<std::string> text) {
        _tables.insert_or_assign(std::move(name), std::move(text));
    }
    int Loads(std::string_view name) const {
        const auto found = _loads.find(name);
        // A name that was never loaded counts as 0, and asking does not add an entry.
        return found == _loads.end() ? 0 : found->second;
    }

    bool Exist(std::string_view name) override { return _tables.contains(name); }
    bool CanLoadSynchronously(std::string_view name) override { return Exist(name); }
    engine::Task<void> Preload(std::string, engine::CancellationToken) override { co_return; }
    game::AssetHandle LoadAsset(std::string_view name, const game::TypeDescriptor*) override {
        // Counted before the lookup, so a load that finds nothing counts as well.
        ++_loads[std::string(name)];
        const auto found = _tables.find(name);
        // An unknown name and a name without text both give an empty handle; Exist tells them
        // apart.
        if (found == _tables.end() || !found->second) return {};
        auto asset = std::make_shared<engine::TextAsset>(engine::TextAsset{
            std::string(name), "Localization/" + std::string(name) + ".json", *found->second});
        return game::AssetHandle::Of(std::move(asset), game::TypeRegistry::Find<engine::TextAsset>());
    }
    // The name is taken by value, so the coroutine keeps its own copy.
    engine::Task<game::AssetHandle> LoadAssetAsync(std::string name, const game::TypeDescriptor* requested,
                                                   engine::CancellationToken) override {
        co_return LoadAsset(name, requested);
    }

private:
    std::map<std::string, std::optional<std::string>, std::less<>> _tables;
    std::map<std::string, int, std::less<>> _loads;
};

}  // namespace localization_test
