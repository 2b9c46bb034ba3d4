#pragma once

#include <string>
#include <vector>

#include "engine/di/TypeList.h"
#include "game/Services/Bundles/AssetBundlesToLoadProviders/ICurrentTierSource.h"
#include "game/Services/Bundles/IAssetBundleNamesToLoadProvider.h"

namespace game {

// Once the player's current main chapter is above tier 1, names the content of every configuration
// record that holds bundle content (each tier's environment, each part's model), records in list order
// and names in each record's order; before that, nothing.
class AssetBundlesByMaxPassedTierProvider final : public IAssetBundleNamesToLoadProvider {
public:
    using Interfaces = engine::TypeList<IAssetBundleNamesToLoadProvider>;
    using Dependencies = engine::TypeList<ICurrentTierSource&, std::vector<IAssetBundleNamesHolder*>>;

    AssetBundlesByMaxPassedTierProvider(ICurrentTierSource& passModule,
                                        std::vector<IAssetBundleNamesHolder*> bundleNamesHolders)
        : _passModule(passModule), _bundleNamesHolders(std::move(bundleNamesHolders)) {}

    std::vector<std::string> GetAssetBundleNames() override {
        std::vector<std::string> names;
        if (_passModule.GetCurrentTier(LevelMode::Main) <= 1) return names;
        for (const IAssetBundleNamesHolder* holder : _bundleNamesHolders) {
            for (std::string& name : holder->AssetBundleNames()) names.push_back(std::move(name));
        }
        return names;
    }

private:
    ICurrentTierSource& _passModule;
    std::vector<IAssetBundleNamesHolder*> _bundleNamesHolders;
};

}  // namespace game
