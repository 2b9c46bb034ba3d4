/*
 * Downloads and opens bundles, and drops the loaded ones. LoadBundleAsync and DownloadBundle
 * follow one pattern around the Running source of the shared BundleAssetInfo: wait for work
 * already under way, look again whether anything is left to do, set Running, call the loader,
 * record a good result, then clear and complete Running. An error is held back until Running is
 * completed, so that waiters end too instead of hanging.
 */
#include "game/Services/Bundles/BundlesResourceProvider.h"

#include "engine/core/Exceptions.h"
#include "game/Services/Bundles/LoadBundlesListTask.h"

namespace game {
namespace {

// Returns once no download or load of the bundle runs. A failure of the work waited for ends this
// wait with it; work cancelled by its own caller is waited past.
engine::Task<void> WaitWhileRunning(std::shared_ptr<BundleAssetInfo> info, engine::CancellationToken ct) {
    for (;;) {
        if (!info->Running) co_return;
        engine::Task<void> waiting = info->Running->Task(ct);
        bool theirsCancelled = false;
        try {
            co_await waiting;
        } catch (const engine::OperationCanceledException&) {
            // Both cancellations arrive as the same exception, so the token tells them apart: this
            // caller's own ends the wait, while that of the work's starter leads to another look
            // at Running, which a different waiter may have set by then.
            if (ct.IsCancellationRequested()) throw;
            theirsCancelled = true;
        }
        if (!theirsCancelled) co_return;
    }
}

// Ends the running work of `info` (waiters resume inside) with `failure`, or successfully.
void FinishRunning(BundleAssetInfo& info, const std::exception_ptr& failure) {
    engine::TaskCompletionSource<void> running = *info.Running;  // a copy: sources are counted
    // Must come before completing the copy: a waiter resumed inside SetResult or SetException may
    // set Running for its own work, and a later reset would erase that.
    info.Running.reset();
    if (failure) {
        running.SetException(failure);
    } else {
        running.SetResult();
    }
}

}  // namespace

engine::Task<std::shared_ptr<engine::AssetBundle>> BundlesResourceProvider::LoadBundleAsync(
    std::shared_ptr<BundleAssetInfo> bundleAssetInfo, engine::CancellationToken ct) {
    co_await WaitWhileRunning(bundleAssetInfo, ct);
    AdoptLoadedBundle(*bundleAssetInfo);
    // The work waited for may have been a load, which leaves nothing to do, or just a download,
    // after which the bundle still has to be opened.
    if (bundleAssetInfo->IsLoaded()) {
        MarkDownloaded(*bundleAssetInfo);
        co_return bundleAssetInfo->Bundle;
    }
    bundleAssetInfo->Running.emplace();
    std::shared_ptr<engine::AssetBundle> bundle;
    std::exception_ptr failure;
    try {
        bundle = co_await _bundlesLoader.DownloadAndLoadAssetBundle(bundleAssetInfo, ct);
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    // Recorded before FinishRunning, so resumed waiters already find the bundle counted as
    // downloaded.
    if (!failure && bundle && bundle->IsLoaded()) MarkDownloaded(*bundleAssetInfo);
    FinishRunning(*bundleAssetInfo, failure);
    if (failure) std::rethrow_exception(failure);
    co_return bundle;
}

engine::Task<void> BundlesResourceProvider::DownloadBundle(std::shared_ptr<BundleAssetInfo> info,
                                                           engine::CancellationToken ct) {
    if (IsBundleDownloaded(info->BundleAssetName)) co_return;
    co_await WaitWhileRunning(info, ct);
    if (IsBundleDownloaded(info->BundleAssetName)) co_return;
    info->Running.emplace();
    std::exception_ptr failure;
    try {
        co_await _bundlesLoader.DownloadBundleFileIfNotValid(info, ct);
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    // The loader returning without an error is not enough: the file has to pass validation before
    // the bundle counts as downloaded.
    if (!failure && !ct.IsCancellationRequested() &&
        _bundlesLoader.ValidateAssetBundle(info->BundleInfo.BundleName, info->BundleInfo)) {
        MarkDownloaded(*info);
    }
    // Work that was cancelled without an exception completes Running as a success here, which is
    // why DownloadBundle repeats its IsBundleDownloaded check after waiting.
    FinishRunning(*info, failure);
    if (failure) std::rethrow_exception(failure);
    ct.ThrowIfCancellationRequested();
}

engine::Task<void> BundlesResourceProvider::DownloadResourceBundle(std::string resourceName,
                                                                   engine::CancellationToken ct) {
    std::shared_ptr<BundleAssetInfo> info = GetBundleInfoForResource(resourceName);
    if (!info) throw engine::Exception("Res " + resourceName + " not found");
    co_await DownloadBundle(std::move(info), std::move(ct));
}

engine::Task<void> BundlesResourceProvider::DownloadBundlesOnStart() {
    LoadBundlesListTask task(*this, GetBundlesToDownloadOnStart());
    co_await task.Load({});
}

void BundlesResourceProvider::Unload(bool unloadAllLoadedObjects) {
    // The downloaded marks stay, so a later load can open the cached file again.
    for (const auto& info : _allAssetsInfo) {
        if (!info->Bundle) continue;
        info->Bundle->Unload(unloadAllLoadedObjects);
        info->Bundle = nullptr;
    }
}

void BundlesResourceProvider::UnloadBundle(std::string_view bundleName) {
    const std::shared_ptr<BundleAssetInfo> info = GetBundleInfoByBundleName(bundleName);
    if (!info || !info->Bundle) return;
    info->Bundle->Unload(true);
    info->Bundle = nullptr;
}

}  // namespace game
