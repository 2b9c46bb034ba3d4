/*
 * Works out which bundles are missing, downloads them in turn and reports progress. Download runs
 * NeedToDownloadContent, which asks every name provider through NeedToDownloadContentFrom, then
 * awaits DownloadBundleAsync for each name and adds the returned size to the totals that the next
 * bundle's progress is computed from. Lists hold resource names, while duplicates are judged by
 * bundle name.
 */
#include "game/Services/Bundles/DownloadableContentManager.h"

#include <set>

#include "engine/async/FrameAwaiters.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/web/WebRequest.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"

namespace game {
namespace {

// Changes ASCII letters only, so the result does not depend on the locale: "Started" becomes
// "started".
std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

}  // namespace

DownloadableContentManager::DownloadableContentManager(
    BundlesResourceProvider& bundlesProvider, BundlesConfig& bundlesConfig, LazyAnalytics& lazyAnalytics,
    std::vector<IAssetBundleNamesToLoadProvider*> bundlesToLoadProviders)
    : _bundlesProvider(bundlesProvider),
      _bundlesConfig(bundlesConfig),
      _lazyAnalytics(lazyAnalytics),
      _bundlesToLoadProviders(std::move(bundlesToLoadProviders)) {}

bool DownloadableContentManager::UseBundles() const {
    return !engine::Application::IsEditor() || _bundlesConfig.UseInEditor;
}

// Each missing bundle is counted once, under the first resource that needs it. If two names lie in
// one bundle of 4567 bytes, the first adds 4567 and is appended; for the second the insert fails,
// and bytes stays 4567.
bool DownloadableContentManager::NeedToDownloadContentFrom(IAssetBundleNamesToLoadProvider& provider,
                                                           std::int64_t& bytes,
                                                           std::vector<std::string>* totalBundlesList) {
    bytes = 0;
    if (!UseBundles()) return false;
    std::set<std::string, std::less<>> bundles;
    if (totalBundlesList) {
        // The names already collected are translated to their bundles, so a different resource of
        // the same bundle is recognised too.
        for (const std::string& name : *totalBundlesList) {
            if (auto info = _bundlesProvider.GetBundleInfoForResource(name))
                bundles.insert(info->BundleAssetName);
        }
    }
    bool found = false;
    for (const std::string& name : provider.GetAssetBundleNames()) {
        // An unknown name has to be dropped here, because the info fetched below is used without a
        // null check.
        if (!_bundlesProvider.Exist(name) || _bundlesProvider.CanLoadSynchronously(name)) continue;
        const std::shared_ptr<BundleAssetInfo> info = _bundlesProvider.GetBundleInfoForResource(name);
        if (!bundles.insert(info->BundleAssetName).second) continue;
        bytes += info->BundleInfo.Size;
        if (totalBundlesList) totalBundlesList->push_back(name);
        found = true;
    }
    return found;
}

bool DownloadableContentManager::NeedToDownloadContent(std::int64_t& bytes,
                                                       const std::vector<std::string>*& bundlesToLoad) {
    _bundlesToLoad.clear();
    bytes = 0;
    bool found = false;
    for (IAssetBundleNamesToLoadProvider* provider : _bundlesToLoadProviders) {
        std::int64_t providerBytes = 0;
        // The shared list goes from provider to provider, so a bundle wanted by two of them is
        // added to the total once.
        if (NeedToDownloadContentFrom(*provider, providerBytes, &_bundlesToLoad)) {
            bytes += providerBytes;
            found = true;
        }
    }
    // Set even when nothing is missing; the caller then gets an empty list, not null.
    bundlesToLoad = &_bundlesToLoad;
    return found;
}

bool DownloadableContentManager::NeedToDownloadContent() {
    for (IAssetBundleNamesToLoadProvider* provider : _bundlesToLoadProviders) {
        std::int64_t bytes = 0;
        // No list is needed for a yes or no: a bundle named by two providers cannot change the
        // answer, and the first hit ends the search.
        if (NeedToDownloadContentFrom(*provider, bytes, nullptr)) return true;
    }
    return false;
}

engine::Task<void> DownloadableContentManager::Download(IProgressWithDownloadSize* downloadProgress,
                                                        engine::CancellationToken token) {
    std::int64_t bytes = 0;
    const std::vector<std::string>* list = nullptr;
    if (!NeedToDownloadContent(bytes, list)) co_return;
    // A copy: the manager's list changes with the next check.
    const std::vector<std::string> names = *list;
    // For bundles of 100 and 300 bytes the total is 400; once the first is done PreviouslyLoaded
    // is 100, so progress on the second starts from 0.25 and not from 0.
    TotalBytesInfo totalBytes(bytes);
    for (const std::string& name : names) {
        // Cancellation seen between two bundles ends the task normally, without an exception.
        if (token.IsCancellationRequested()) break;
        const std::int64_t loaded = co_await DownloadBundleAsync(name, downloadProgress, token, totalBytes);
        totalBytes.PreviouslyLoaded += loaded;
    }
}

engine::Task<std::int64_t> DownloadableContentManager::DownloadBundleAsync(
    std::string resourceName, IProgressWithDownloadSize* downloadProgress, engine::CancellationToken token,
    TotalBytesInfo totalSizes) {
    if (!UseBundles() || !_bundlesProvider.Exist(resourceName)) co_return 0;
    const std::shared_ptr<BundleAssetInfo> info = _bundlesProvider.GetBundleInfoForResource(resourceName);
    // Must be asked before the load starts, since it records whether the bundle was missing
    // beforehand; the analytics events and the returned size depend on it.
    const bool tracking = !_bundlesProvider.CanLoadSynchronously(resourceName);
    if (tracking) TrackAnalytics(resourceName, "Started");
    engine::Task<std::shared_ptr<engine::AssetBundle>> load =
        _bundlesProvider.LoadBundleByResourceName(resourceName, token);
    std::int64_t loadedSize = 0;
    // The load is polled once a frame instead of awaited, so that progress can be reported while
    // it runs.
    while (!load.IsCompleted()) {
        co_await engine::NextFrame();
        // Fetched anew each frame because there may be no element yet; the shared pointer keeps it
        // alive while it is read.
        const std::shared_ptr<LoadingElement> element = info->DownloadingBundleInfo;
        if (!element) continue;
        const std::string status = element->GetStatusText(totalSizes);
        const float progress = element->GetNormalizedProgress(totalSizes);
        if (element->InLoading) loadedSize = element->BytesToLoad;
        if (downloadProgress) {
            downloadProgress->Report(progress);
            downloadProgress->ReportSize(status);
        }
    }
    if (load.IsFaulted()) {
        // The failure goes to the caller; no completion is reported for it.
        load.GetResult();
    }
    // A download that ended between two frames was never seen running; its bytes still count.
    if (tracking && load.IsCompletedSuccessfully()) loadedSize = info->BundleInfo.Size;
    if (tracking) TrackAnalytics(resourceName, "Completed");
    co_return loadedSize;
}

engine::Task<bool> DownloadableContentManager::HasConnection(int timeoutSeconds,
                                                             engine::CancellationToken token) {
    engine::WebRequest request = engine::WebRequest::Head(_bundlesConfig.CdnUrl());
    request.SetTimeout(timeoutSeconds);
    request.Send();
    bool aborted = false;
    while (!request.IsDone()) {
        // After an abort the loop still waits for the request to finish, now without the token: a
        // cancelled token would no longer give a wait of one frame.
        if (aborted) {
            co_await engine::NextFrame();
            continue;
        }
        const bool waited = co_await engine::NextFrame(token).SuppressCancellationThrow();
        if (!waited) {
            request.Abort();
            aborted = true;
        }
    }
    // A request cut short by cancellation is not reported as a lost connection, so it skips the
    // error log and returns true.
    if (!request.Succeeded() && !token.IsCancellationRequested()) {
        engine::Log::Error("Failed to connect to CDN: " + std::to_string(request.ResponseCode()) + " - " +
                           request.Error());
        co_return false;
    }
    co_return true;
}

// One status is sent as two events, because the names and the letter case differ per network:
// "Status" with "Started" for one, "status" with "started" for the other.
void DownloadableContentManager::TrackAnalytics(std::string_view bundleName, std::string_view status) {
    IAnalyticsProvider& analytics = _lazyAnalytics.Value();
    AnalyticsParameters tenjin{{"Bundle", std::string(bundleName)}, {"Status", std::string(status)}};
    analytics.TrackEvent("BundleDownloadStatus", tenjin, AnalyticsNetworkType::Tenjin);
    AnalyticsParameters firebase{{"bundle", std::string(bundleName)}, {"status", ToLower(status)}};
    analytics.TrackEvent("bundle_download", firebase, AnalyticsNetworkType::Firebase);
}

}  // namespace game
