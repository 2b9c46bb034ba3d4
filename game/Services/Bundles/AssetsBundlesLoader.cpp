/*
 * Turns a bundle's name and version into a cache path and a download address, and judges a cached
 * file by its size. The start-up scan and the on-demand download share that size check, which also
 * clears out a bundle's cached files when it fails. Checksums play no part at this stage; they are
 * passed to the engine when a bundle is opened.
 */
#include "game/Services/Bundles/AssetsBundlesLoader.h"

#include <algorithm>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/platform/Directory.h"
#include "engine/platform/File.h"

namespace game {
namespace {

// A cache folder that does not exist yet gives an empty list, so validation has nothing to delete.
std::vector<std::filesystem::path> CachedFiles(const std::filesystem::path& folder) {
    if (!engine::Directory::Exists(folder)) return {};
    return engine::Directory::GetFiles(folder);
}

}  // namespace

AssetsBundlesLoader::AssetsBundlesLoader(const BundlesConfig& config, const std::filesystem::path& dataFolder)
    : _config(config), _cachedBundlesDir(dataFolder.string() + "/GameData/Ab") {
    BundlesConfig::CheckContentServerAddress(config.CdnUrl());
    config.CheckDownloadSettings();
}

std::filesystem::path AssetsBundlesLoader::GetBundlePath(std::string_view bundleName,
                                                         std::int32_t version) const {
    // The name becomes part of a file path, so it is checked before it is joined to the cache
    // folder.
    if (!BundlesManifest::IsPlainName(bundleName)) {
        throw engine::ArgumentException("The bundle name \"" + std::string(bundleName) +
                                        "\" is not a plain file name");
    }
    // The version follows the last underscore, so a name may hold underscores itself: "tier_2" at
    // version 5 becomes "tier_2_5".
    return CachedBundlesDir().string() + "/" + std::string(bundleName) + "_" + std::to_string(version);
}

std::string AssetsBundlesLoader::GetDownloadUrl(std::string_view bundleName, std::int32_t version) const {
    return _config.BundlesCdnUrlFull() + "/" + std::string(PlatformFolder) + "/" + std::string(bundleName) +
           "." + std::to_string(version) + "." + std::string(BundleFileExtension);
}

std::map<std::string, BundleInfo, std::less<>> AssetsBundlesLoader::GetDownloadedBundles(
    const BundlesManifest& manifest) {
    std::map<std::string, BundleInfo, std::less<>> valid;
    for (const auto& [name, info] : manifest.BundlesInfoDictionary()) {
        // This scan changes the disk: an entry that fails loses its cached files here.
        if (ValidateAssetBundle(info.BundleName, info)) valid.emplace(name, info);
    }
    return valid;
}

bool AssetsBundlesLoader::ValidateAssetBundle(std::string_view assetName, const BundleInfo& bundleInfo) {
    const std::filesystem::path path = GetBundlePath(assetName, bundleInfo.Version);
    if (engine::File::Exists(path) && engine::File::Length(path) == bundleInfo.Size) return true;
    for (const std::filesystem::path& file : CachedFiles(_cachedBundlesDir)) {
        const std::string name = file.filename().string();
        const std::size_t underscore = name.rfind('_');
        // The whole part before the last underscore must match. For "tier", the file "tier_4" is
        // deleted while "tier_2_5" stays, because its bundle part is "tier_2".
        if (underscore != std::string::npos && std::string_view(name).substr(0, underscore) == assetName) {
            engine::File::Delete(file);
        }
    }
    return false;
}

engine::Task<void> AssetsBundlesLoader::DownloadBundleFileIfNotValid(
    std::shared_ptr<BundleAssetInfo> bundleAssetInfo, engine::CancellationToken ct) {
    const BundleInfo& info = bundleAssetInfo->BundleInfo;
    if (ValidateAssetBundle(info.BundleName, info)) {
        // Publishes a finished progress element, so a reader of the info sees the same kind of
        // state as after a real download.
        auto element = std::make_shared<LoadingElement>();
        element->Progress = 1;
        element->InLoading = false;
        element->BytesToLoad = info.Size;
        bundleAssetInfo->DownloadingBundleInfo = std::move(element);
        co_return;
    }
    co_await DownloadBundleFile(std::move(bundleAssetInfo), std::move(ct));
}

engine::WebRequest AssetsBundlesLoader::CreateDownloadHandler(std::string_view bundleName,
                                                              std::int32_t version,
                                                              std::int64_t resumeFrom) const {
    engine::WebRequest request = engine::WebRequest::Download(GetDownloadUrl(bundleName, version),
                                                              GetBundlePath(bundleName, version), resumeFrom);
    request.SetStallTimeout(_config.downloadStallTimeout);
    return request;
}

}  // namespace game
