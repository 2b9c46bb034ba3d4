/*
 * Adds up the list's sizes once, then downloads bundle by bundle while the getters can be polled
 * for progress. Finished bundles count with their manifest size, the running one with the bytes
 * its loading element reports.
 */
#include "game/Services/Bundles/LoadBundlesListTask.h"

#include "game/Services/Bundles/BundleManagerExtensions.h"

namespace game {

LoadBundlesListTask::LoadBundlesListTask(AbstractBundleResourceProvider& provider,
                                         std::vector<std::shared_ptr<BundleAssetInfo>> bundlesToLoad)
    : _provider(provider), _bundlesToLoad(std::move(bundlesToLoad)) {
    for (const auto& info : _bundlesToLoad) _bytesToLoad += info->BundleInfo.Size;
}

engine::Task<void> LoadBundlesListTask::Load(engine::CancellationToken ct) {
    for (const std::shared_ptr<BundleAssetInfo>& info : _bundlesToLoad) {
        _currentLoading = info;
        _inLoad = true;
        try {
            co_await _provider.DownloadBundle(info, ct);
        } catch (const std::exception&) {
            // Cleared on failure too, so that the getters stop counting the bundle that failed.
            _inLoad = false;
            throw;
        }
        // Cleared before the size is added, and with no suspension in between, so a poll cannot
        // count one bundle both as running and as finished.
        _inLoad = false;
        _loadedBytes += info->BundleInfo.Size;
    }
}

std::int64_t LoadBundlesListTask::GetLoadedBytes() const {
    std::int64_t loaded = _loadedBytes;
    if (_inLoad && _currentLoading && _currentLoading->DownloadingBundleInfo &&
        _currentLoading->DownloadingBundleInfo->InLoading) {
        loaded += _currentLoading->DownloadingBundleInfo->LoadedBytes;
    }
    return loaded;
}

float LoadBundlesListTask::GetNormalizedProgress() const {
    if (_bytesToLoad == 0) return 1;
    return static_cast<float>(static_cast<double>(GetLoadedBytes()) / static_cast<double>(_bytesToLoad));
}

std::string LoadBundlesListTask::GetStatusMessage() const {
    return BundleManagerExtensions::GetLoadingMessage(GetLoadedBytes(), _bytesToLoad);
}

}  // namespace game
