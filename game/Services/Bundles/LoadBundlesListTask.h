#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "game/Services/Bundles/AbstractBundleResourceProvider.h"

namespace game {

// Downloads a list of bundles one after the other (without loading them), counting bytes for a
// progress text. Made per list; the provider must outlive it. Main thread.
class LoadBundlesListTask {
public:
    LoadBundlesListTask(AbstractBundleResourceProvider& provider,
                        std::vector<std::shared_ptr<BundleAssetInfo>> bundlesToLoad);

    // Downloads each bundle in list order; failures and cancellation end it.
    engine::Task<void> Load(engine::CancellationToken ct);
    // Bytes of the finished bundles and what the current download has received.
    std::int64_t GetLoadedBytes() const;
    // 1 for an empty list.
    float GetNormalizedProgress() const;
    // "<loaded>kB/<total>kB".
    std::string GetStatusMessage() const;

private:
    AbstractBundleResourceProvider& _provider;
    std::vector<std::shared_ptr<BundleAssetInfo>> _bundlesToLoad;
    bool _inLoad = false;
    std::shared_ptr<BundleAssetInfo> _currentLoading;
    std::int64_t _bytesToLoad = 0;
    std::int64_t _loadedBytes = 0;
};

}  // namespace game
