/*
 * Gets the bundle manifest of a requested version, from a local folder when it is there and from
 * the content server otherwise. Load tries the file and falls back to LoadFromWeb, which parses
 * the body and hands the text to SaveAndClearUnExist to replace the folder's content. Since saving
 * empties that folder, the constructor refuses a folder setting that does not lie inside the data
 * folder. Read, request and save errors are logged, and a downloaded body that does not parse is
 * thrown to the caller.
 */
#include "game/Services/Bundles/Configuration/AssetBundleManifestCache.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/platform/Directory.h"
#include "engine/platform/File.h"
#include "engine/web/WebRequest.h"

namespace game {
namespace {

// The manifest folder, which must lie strictly inside the data folder.
std::filesystem::path CheckedManifestFolder(const BundlesConfig& config,
                                            const std::filesystem::path& dataFolder) {
    // Resolves links and ".." parts first, so that a setting such as "../other" is compared by
    // where it really leads. Unlike canonical, this also accepts a folder that does not exist yet.
    const std::filesystem::path data = std::filesystem::weakly_canonical(dataFolder);
    const std::filesystem::path folder =
        std::filesystem::weakly_canonical(config.LocalGameConfigsCacheDirPath(dataFolder));
    // Compares whole path components, not characters. With data /a/data, the folder /a/data/m
    // leaves "m" over and is inside; /a/database differs at the last component and is refused. An
    // empty leftover component comes from a trailing slash and still means the data folder itself.
    const auto [dataEnd, folderAt] = std::mismatch(data.begin(), data.end(), folder.begin(), folder.end());
    const bool inside = dataEnd == data.end() && folderAt != folder.end() && !folderAt->empty();
    if (config.localGameConfigsCacheDirPath.empty() || !inside) {
        throw engine::ArgumentException(
            "The manifest cache folder \"" + config.localGameConfigsCacheDirPath +
            "\" must be a folder inside the data folder, not the data folder itself");
    }
    return folder;
}

bool IsJsonNull(std::string_view text) {
    // For " null\n" first is 1 and last is 4, giving the four characters "null". Text of nothing
    // but blanks has no first position and yields false before substr is reached.
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return first != std::string_view::npos && text.substr(first, last - first + 1) == "null";
}

}  // namespace

// Keeps a reference to config, which must outlive this object. Both checks throw during
// construction, before a file is deleted or a request sent.
AssetBundleManifestCache::AssetBundleManifestCache(const BundlesConfig& config,
                                                   const std::filesystem::path& dataFolder)
    : _config(config), _folder(CheckedManifestFolder(config, dataFolder)) {
    BundlesConfig::CheckContentServerAddress(config.CdnUrl());
}

std::string AssetBundleManifestCache::GetFileNameFromVersion(std::int32_t version) {
    return "BundlesManifest." + std::to_string(version) + ".json";
}

std::filesystem::path AssetBundleManifestCache::GetLocalManifestPath(std::int32_t versionToLoad) const {
    return _folder / GetFileNameFromVersion(versionToLoad);
}

std::string AssetBundleManifestCache::GetBundleManifestNetworkLoadPath(std::int32_t versionToLoad) const {
    return _config.ManifestsCdnFullDir() + "/" + GetFileNameFromVersion(versionToLoad);
}

engine::Task<std::optional<BundlesManifest>> AssetBundleManifestCache::Load(std::int32_t versionToLoad,
                                                                            int timeout) {
    const std::filesystem::path path = GetLocalManifestPath(versionToLoad);
    if (engine::File::Exists(path)) {
        std::optional<BundlesManifest> cached;
        bool failed = false;
        try {
            const std::string text = co_await engine::File::ReadAllTextAsync(path);
            // A cached "null" is a valid answer meaning no manifest: the file stays and the server
            // is not asked.
            if (IsJsonNull(text)) co_return std::nullopt;
            cached = BundlesManifest::Parse(text, path.string());
        } catch (const std::exception& e) {
            // Only noted here, because co_await is not allowed inside a catch handler and the web
            // fetch has to follow.
            failed = true;
            engine::Log::Error(e.what());
        }
        if (!failed) co_return cached;
        try {
            // A failed delete is just logged; the fetch goes ahead regardless.
            engine::File::Delete(path);
        } catch (const std::exception& e) {
            engine::Log::Error(e.what());
        }
    }
    co_return co_await LoadFromWeb(versionToLoad, timeout);
}

engine::Task<std::optional<BundlesManifest>> AssetBundleManifestCache::LoadFromWeb(std::int32_t versionToLoad,
                                                                                   int timeout) {
    const std::string url = GetBundleManifestNetworkLoadPath(versionToLoad);
    engine::Log::Info("Loading " + url);
    engine::WebRequest request = engine::WebRequest::Get(url);
    std::string text;
    try {
        request.SetTimeout(timeout);
        co_await request.SendAsync();
        if (request.Succeeded()) {
            text = request.Text();
        } else {
            engine::Log::Error("Failed to download from url: " + url + "\n Error: " + request.Error());
        }
    } catch (const std::exception& e) {
        engine::Log::Error("Failed to download from url: " + url + "\n Error: " + e.what());
    }
    // Covers a failed request, a thrown error and an empty body alike, since text is filled only
    // on success.
    if (text.empty()) co_return std::nullopt;
    // Parsed outside the try and before saving, so a malformed body throws while the cached file
    // is still untouched.
    BundlesManifest manifest = BundlesManifest::Parse(text, url);
    SaveAndClearUnExist(text, versionToLoad, manifest);
    co_return manifest;
}

void AssetBundleManifestCache::SaveAndClearUnExist(const std::string& data, std::int32_t versionToLoad,
                                                   const BundlesManifest&) {
    try {
        engine::Directory::CreateDirectory(_folder);
        // The old files go before the new one is written. If the write then fails, the caller
        // still gets its parsed manifest, but the folder may hold none and the next Load goes to
        // the server.
        for (const std::filesystem::path& file : engine::Directory::GetFiles(_folder))
            engine::File::Delete(file);
        engine::File::WriteAllText(GetLocalManifestPath(versionToLoad), data);
        engine::Log::Info("Bundle Manifest of version " + std::to_string(versionToLoad) + " saved to cache");
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Failed save Bundle Manifest to cache ") + e.what());
    }
}

}  // namespace game
