#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/async/TaskCompletionSource.h"
#include "engine/bundles/AssetBundle.h"
#include "game/Services/Bundles/Configuration/BundleInfo.h"
#include "game/Services/Bundles/Configuration/LoadingElement.h"

namespace game {

// The run-time state of one manifest bundle, shared by reference: its loaded engine bundle (none
// while not loaded), the progress of its download and of its current asset load (replaced by each new
// one), and the download or load of it that is running now, which other loads of it wait for instead
// of starting their own.
class BundleAssetInfo {
public:
    // The bundle's key in the manifest, and its manifest entry.
    const std::string BundleAssetName;
    const game::BundleInfo BundleInfo;
    std::shared_ptr<engine::AssetBundle> Bundle;
    std::shared_ptr<LoadingElement> DownloadingBundleInfo;
    std::shared_ptr<LoadingElement> LoadingResourceInfo;
    // Completes (or fails, with the same error) when the running work of this bundle ends.
    std::optional<engine::TaskCompletionSource<void>> Running;

    BundleAssetInfo(std::string bundleAssetName, game::BundleInfo info)
        : BundleAssetName(std::move(bundleAssetName)), BundleInfo(std::move(info)) {}

    // A bundle is held and still loaded.
    bool IsLoaded() const { return Bundle != nullptr && Bundle->IsLoaded(); }
};

}  // namespace game
