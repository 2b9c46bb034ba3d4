#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/core/CancellationToken.h"
#include "engine/web/WebRequest.h"
#include "game/Services/Bundles/Configuration/BundleAssetInfo.h"
#include "game/Services/Bundles/Configuration/BundlesConfig.h"
#include "game/Services/Bundles/Configuration/BundlesManifest.h"

namespace game {

// The local cache of bundle files, "<data folder>/GameData/Ab/<name>_<version>": which cached files
// are valid (exactly the manifest's size), downloads from the content server with progress, opening
// with the manifest's checksum, and deleting files that are broken or no longer listed. It keeps no
// state beyond the configuration. Main thread.
//
// A download resumes a partial file where it ends, gives up a stalled transfer after the
// configuration's stall time-out, and tries a bounded number of times with growing delays; a file
// that never passes its checksum is downloaded at most that many times. Both then fail with
// IOException naming the bundle.
class AssetsBundlesLoader {
public:
    // The platform folder of the download addresses, and the extension of the bundle files there.
    static constexpr std::string_view PlatformFolder = "Android";
    static constexpr std::string_view BundleFileExtension = "bundle";

    // The cache is in `dataFolder`, the persistent data folder. Throws ArgumentException for a content
    // server address that is not https (or loopback), or for download settings that cannot work.
    AssetsBundlesLoader(const BundlesConfig& config, const std::filesystem::path& dataFolder);

    const std::filesystem::path& CachedBundlesDir() const { return _cachedBundlesDir; }
    // "{cache folder}/{name}_{version}". Throws ArgumentException for a name that is not plain.
    std::filesystem::path GetBundlePath(std::string_view bundleName, std::int32_t version) const;
    // BundlesCdnUrlFull + "/Android/{name}.{version}.bundle".
    std::string GetDownloadUrl(std::string_view bundleName, std::int32_t version) const;

    // The manifest entries whose cached files are valid (validation deletes invalid ones).
    std::map<std::string, BundleInfo, std::less<>> GetDownloadedBundles(const BundlesManifest& manifest);
    // Whether the cached file of that version exists with exactly the manifest's size; when not, every
    // cached version of the bundle is deleted (not those of other bundles).
    bool ValidateAssetBundle(std::string_view assetName, const BundleInfo& bundleInfo);

    // Downloads the file unless the cached one is valid.
    engine::Task<void> DownloadBundleFileIfNotValid(std::shared_ptr<BundleAssetInfo> bundleAssetInfo,
                                                    engine::CancellationToken ct);
    // Downloads the file (see above). Cancelled: the transfer is aborted, its file deleted, and the
    // task completes normally.
    engine::Task<void> DownloadBundleFile(std::shared_ptr<BundleAssetInfo> bundleAssetInfo,
                                          engine::CancellationToken ct);
    // A request that streams the bundle's file into its cache path from `resumeFrom` on, with the
    // configured stall time-out; an aborted one deletes the file.
    engine::WebRequest CreateDownloadHandler(std::string_view bundleName, std::int32_t version,
                                             std::int64_t resumeFrom = 0) const;
    // Downloads when needed, opens the file, and downloads again when the engine rejects it. Stores
    // the bundle (none after a cancellation) in the info and returns it.
    engine::Task<std::shared_ptr<engine::AssetBundle>> DownloadAndLoadAssetBundle(
        std::shared_ptr<BundleAssetInfo> bundleAssetInfo, engine::CancellationToken ct);
    // Opens a cached file with the checksum check; none (logged) when there is no file or the engine
    // rejects it.
    engine::Task<std::shared_ptr<engine::AssetBundle>> LoadBundleFromFileAsync(
        std::filesystem::path bundlePath, BundleInfo info);
    // Opens the cached file synchronously; a file that fails to open is logged and deleted (none).
    std::shared_ptr<engine::AssetBundle> LoadBundleFromFile(std::string_view bundleName,
                                                            const BundleInfo& info);
    // False (logged) only when opening raised an error.
    bool TryLoadBundleFromFile(const std::filesystem::path& bundlePath, const BundleInfo& info,
                               std::shared_ptr<engine::AssetBundle>& result);
    void RemoveAssetBundleFile(std::string_view assetName, const BundleInfo& bundleInfo);

    // Bundle name → cached versions, in folder order. Throws FormatException on the first file whose
    // name has no underscore or no whole-number version.
    std::vector<std::pair<std::string, std::vector<std::int32_t>>> GetAllCachedBundles();
    // Deletes every cached file that is not the current version of a manifest bundle.
    void ClearCacheFromUnused(const BundlesManifest& bm);

private:
    const BundlesConfig& _config;
    std::filesystem::path _cachedBundlesDir;
};

}  // namespace game
