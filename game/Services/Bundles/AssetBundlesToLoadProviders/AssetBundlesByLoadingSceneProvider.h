#pragma once

#include <string>
#include <vector>

#include "engine/di/TypeList.h"
#include "game/Services/Bundles/IAssetBundleNamesToLoadProvider.h"

namespace game {

// The resource names the next scene needs, set just before a scene change is asked for; kept until
// replaced or cleared.
class AssetBundlesByLoadingSceneProvider final : public IBundlesToDownloadHolder {
public:
    using Interfaces = engine::TypeList<IAssetBundleNamesToLoadProvider, IBundlesToDownloadHolder>;

    std::vector<std::string> GetAssetBundleNames() override { return _bundlesToDownload; }
    void SetBundlesToDownload(const std::vector<std::string>& bundles) override {
        _bundlesToDownload = bundles;
    }
    void ClearBundlesToDownload() override { _bundlesToDownload.clear(); }

private:
    std::vector<std::string> _bundlesToDownload;
};

}  // namespace game
