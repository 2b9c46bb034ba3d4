#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/TypeList.h"
#include "game/Core/App/Analytics/LazyAnalytics.h"
#include "game/Services/Bundles/BundlesResourceProvider.h"
#include "game/Services/Bundles/Configuration/BundlesConfig.h"
#include "game/Services/Bundles/Configuration/TotalBytesInfo.h"
#include "game/Services/Bundles/IAssetBundleNamesToLoadProvider.h"
#include "game/Services/Bundles/IProgressWithDownloadSize.h"

namespace game {

// Which content bundles the player needs next: it gathers resource names from every name provider,
// finds the bundles that hold them and are not on the device, sums their sizes and downloads them one
// after the other with progress for the loading screen; it also checks that the content server
// answers, and reports downloads to analytics. Main thread.
class DownloadableContentManager {
public:
    using Dependencies = engine::TypeList<BundlesResourceProvider&, BundlesConfig&, LazyAnalytics&,
                                          std::vector<IAssetBundleNamesToLoadProvider*>>;

    DownloadableContentManager(BundlesResourceProvider& bundlesProvider, BundlesConfig& bundlesConfig,
                               LazyAnalytics& lazyAnalytics,
                               std::vector<IAssetBundleNamesToLoadProvider*> bundlesToLoadProviders);

    // True unless the game runs inside the development editor with UseInEditor off.
    bool UseBundles() const;
    // Some provider names a resource whose bundle must be downloaded.
    bool NeedToDownloadContent();
    // The same, with the bytes to download and the resource names (one per missing bundle). The list
    // is the manager's own, reused by the next call.
    bool NeedToDownloadContent(std::int64_t& bytes, const std::vector<std::string>*& bundlesToLoad);
    // The missing bundles of one provider, not counting those whose resources `totalBundlesList`
    // (when given) already names; their resource names are appended to it.
    bool NeedToDownloadContentFrom(IAssetBundleNamesToLoadProvider& provider, std::int64_t& bytes,
                                   std::vector<std::string>* totalBundlesList);

    // Downloads (and loads) everything NeedToDownloadContent finds, one bundle at a time; stops
    // before the next bundle when cancelled. `downloadProgress` may be null.
    engine::Task<void> Download(IProgressWithDownloadSize* downloadProgress, engine::CancellationToken token);
    // Downloads and loads the bundle of one resource, reporting progress every frame. The bundle's
    // size when it had to be downloaded, else 0. A failed download ends it with the failure.
    engine::Task<std::int64_t> DownloadBundleAsync(std::string resourceName,
                                                   IProgressWithDownloadSize* downloadProgress,
                                                   engine::CancellationToken token,
                                                   TotalBytesInfo totalSizes);
    // Whether the content server answers a HEAD within `timeoutSeconds`; true when cancelled.
    engine::Task<bool> HasConnection(int timeoutSeconds, engine::CancellationToken token);
    void TrackAnalytics(std::string_view bundleName, std::string_view status);

private:
    BundlesResourceProvider& _bundlesProvider;
    BundlesConfig& _bundlesConfig;
    LazyAnalytics& _lazyAnalytics;
    std::vector<IAssetBundleNamesToLoadProvider*> _bundlesToLoadProviders;
    std::vector<std::string> _bundlesToLoad;
};

}  // namespace game
