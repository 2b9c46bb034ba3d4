#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "game/Services/Bundles/Configuration/BundlesConfig.h"
#include "game/Services/Bundles/Configuration/BundlesManifest.h"

namespace game {

// Versioned manifests: fetches the manifest of a version from the content server and keeps the
// newest one in the configuration's manifest folder of the data folder (one version at a time).
// Main thread.
class AssetBundleManifestCache {
public:
    // Throws ArgumentException when the content server address is not https (or loopback), or when
    // the manifest folder setting is empty or names the data folder itself or a folder outside it:
    // saving a manifest deletes every other file of that folder. `dataFolder`: the persistent data
    // folder.
    AssetBundleManifestCache(const BundlesConfig& config, const std::filesystem::path& dataFolder);

    // "BundlesManifest.{version}.json".
    static std::string GetFileNameFromVersion(std::int32_t version);
    std::filesystem::path GetLocalManifestPath(std::int32_t versionToLoad) const;
    // ManifestsCdnFullDir + "/" + the file name.
    std::string GetBundleManifestNetworkLoadPath(std::int32_t versionToLoad) const;

    // The cached manifest of that version; a cached file that cannot be read or parsed is deleted
    // (logged) and the version fetched as LoadFromWeb does. None when there is nothing to be had.
    engine::Task<std::optional<BundlesManifest>> Load(std::int32_t versionToLoad, int timeout);
    // GET of the version's manifest with a time-out in whole seconds. None (logged) when the request
    // fails or the body is empty; a body that is not a manifest fails the task with FormatException
    // naming the address, and the cache keeps what it had. A good manifest replaces the cached one.
    engine::Task<std::optional<BundlesManifest>> LoadFromWeb(std::int32_t versionToLoad, int timeout);
    // Empties the manifest folder and writes `data` as the file of `versionToLoad`; failures are
    // logged, not thrown.
    void SaveAndClearUnExist(const std::string& data, std::int32_t versionToLoad, const BundlesManifest& bm);

private:
    const BundlesConfig& _config;
    std::filesystem::path _folder;
};

}  // namespace game
