/*
 * Downloads bundle files with resume and retry, opens them with the manifest's checksum and tidies
 * the cache folder. A download publishes a shared progress element in the bundle's info, then
 * loops over attempts until the file has the manifest's size, the token is cancelled or the
 * attempts run out. The combined download-and-open call wraps that loop in a second one, which
 * deletes a file the engine rejects and fetches it anew. The cache listing and clean-up both rely
 * on the file name ending in an underscore and the version.
 */
#include "game/Services/Bundles/AssetsBundlesLoader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/async/Delay.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Directory.h"
#include "engine/platform/File.h"

namespace game {
namespace {

// The part of a file name before its last underscore and the whole number after it, when it has both.
bool ParseCachedFileName(const std::string& fileName, std::string& bundle, std::int32_t& version) {
    const std::size_t underscore = fileName.rfind('_');
    if (underscore == std::string::npos) return false;
    const char* first = fileName.data() + underscore + 1;
    const char* last = fileName.data() + fileName.size();
    const auto [end, error] = std::from_chars(first, last, version);
    // Refuses an empty version ("props_"), trailing characters ("props_3x") and a number too large
    // for 32 bits. The bundle name is written only after these checks pass.
    if (first == last || error != std::errc() || end != last) return false;
    bundle = fileName.substr(0, underscore);
    return true;
}

void UpdateProgress(LoadingElement& element, const engine::WebRequest& request, std::int64_t size) {
    element.LoadedBytes = request.DownloadedBytes();
    // A size of zero counts as complete, which avoids dividing by zero. Otherwise 500 of 2000
    // bytes gives 0.25.
    element.Progress = size > 0 ? static_cast<float>(element.LoadedBytes) / static_cast<float>(size) : 1.0f;
}

}  // namespace

engine::Task<void> AssetsBundlesLoader::DownloadBundleFile(std::shared_ptr<BundleAssetInfo> bundleAssetInfo,
                                                           engine::CancellationToken ct) {
    const BundleInfo& info = bundleAssetInfo->BundleInfo;
    auto element = std::make_shared<LoadingElement>();
    element->InLoading = true;
    element->BytesToLoad = info.Size;
    // Published before the first suspension, so others can follow the progress while this task
    // waits. The local pointer keeps this download's element alive even if the info is given
    // another one.
    bundleAssetInfo->DownloadingBundleInfo = element;
    const std::string url = GetDownloadUrl(info.BundleName, info.Version);
    const std::filesystem::path path = GetBundlePath(info.BundleName, info.Version);
    // Doubles after each failed attempt up to the configured maximum: a first delay of 1 with a
    // maximum of 5 gives waits of 1, 2, 4, 5 and 5.
    double retryDelay = _config.downloadRetryDelay;
    std::string lastError;
    for (int attempt = 1;; ++attempt) {
        if (ct.IsCancellationRequested()) break;
        // A partial file of an earlier attempt is resumed; one that is not shorter than the bundle
        // cannot be part of it.
        std::int64_t kept = engine::File::Exists(path) ? engine::File::Length(path) : 0;
        // For a bundle of 1000 bytes, a file of 400 is resumed at 400, while one of 1000 or 1200
        // is deleted and the transfer starts at 0. The test for more than zero skips the deletion
        // when there is no file and the manifest's size is zero.
        if (kept >= info.Size && kept > 0) {
            engine::File::Delete(path);
            kept = 0;
        }
        engine::WebRequest request = CreateDownloadHandler(info.BundleName, info.Version, kept);
        request.Send();
        UpdateProgress(*element, request, info.Size);
        bool cancelled = false;
        while (!request.IsDone()) {
            // The progress is refreshed once per second of game time; the end is noticed at once.
            const double next = engine::Time::TimeSinceStart() + 1.0;
            auto wait = engine::WaitUntil(
                [&request, next] { return request.IsDone() || engine::Time::TimeSinceStart() >= next; }, ct);
            // A cancellation comes back as false instead of an exception, so the request can be
            // aborted and awaited before leaving.
            const bool waited = co_await std::move(wait).SuppressCancellationThrow();
            UpdateProgress(*element, request, info.Size);
            if (!waited) {
                request.Abort();
                cancelled = true;
                break;
            }
        }
        if (cancelled) {
            // The aborted request deletes its file when it ends; a new download must not race it.
            co_await request.SendAsync();
            break;
        }
        if (request.Succeeded()) {
            // A transfer that succeeded must still match the manifest's size; -1 stands for a file
            // that is not there.
            const std::int64_t length = engine::File::Exists(path) ? engine::File::Length(path) : -1;
            if (length == info.Size) break;
            lastError = "the server sent " + std::to_string(length) + " bytes where the manifest says " +
                        std::to_string(info.Size);
            // A complete file of the wrong size must not be resumed. After other errors, apart
            // from 416, the partial file stays for the next attempt.
            engine::File::Delete(path);
        } else {
            lastError = request.Error();
            // A range the server cannot serve: start again from the beginning.
            if (request.ResponseCode() == 416) engine::File::Delete(path);
        }
        engine::Log::Error(lastError + " " + url + " " + path.string());
        // The limit is checked before the delay, so the last failure throws at once. With three
        // attempts there are at most two waits.
        if (attempt >= _config.downloadAttempts) {
            element->InLoading = false;
            throw engine::IOException("The bundle " + info.BundleName + " could not be downloaded in " +
                                      std::to_string(attempt) + " attempts: " + lastError);
        }
        const bool waited =
            co_await engine::Delay(retryDelay, engine::DelayType::Unscaled, ct).SuppressCancellationThrow();
        if (!waited) break;
        retryDelay = std::min(retryDelay * 2, _config.downloadRetryDelayMax);
    }
    // Success and cancellation both arrive here, so a normal return does not prove that the file
    // is complete. A caller that needs to know has to check the token or the file.
    element->InLoading = false;
}

engine::Task<std::shared_ptr<engine::AssetBundle>> AssetsBundlesLoader::DownloadAndLoadAssetBundle(
    std::shared_ptr<BundleAssetInfo> bundleAssetInfo, engine::CancellationToken ct) {
    const BundleInfo info = bundleAssetInfo->BundleInfo;
    const std::filesystem::path path = GetBundlePath(info.BundleName, info.Version);
    std::shared_ptr<engine::AssetBundle> bundle;
    for (int round = 1;; ++round) {
        co_await DownloadBundleFileIfNotValid(bundleAssetInfo, ct);
        // After a cancelled download there may be no file; the open then logs that and gives none,
        // and the next line leaves the loop.
        bundle = co_await LoadBundleFromFileAsync(path, info);
        if (bundle || ct.IsCancellationRequested()) break;
        // Without this deletion the size check would accept the same rejected file in the next
        // round, and nothing new would be downloaded.
        RemoveAssetBundleFile(info.BundleName, info);
        // Rounds and transfer attempts share one setting but are counted separately: a value of 3
        // allows three rounds of up to three requests, nine in total.
        if (round >= _config.downloadAttempts) {
            throw engine::IOException("The bundle " + info.BundleName +
                                      " did not pass its checksum check in " + std::to_string(round) +
                                      " downloads");
        }
    }
    // Also stores an empty pointer after a cancellation, replacing whatever the info held.
    bundleAssetInfo->Bundle = bundle;
    co_return bundle;
}

engine::Task<std::shared_ptr<engine::AssetBundle>> AssetsBundlesLoader::LoadBundleFromFileAsync(
    std::filesystem::path bundlePath, BundleInfo info) {
    if (!engine::File::Exists(bundlePath)) {
        engine::Log::Error("Couldn't load bundle " + info.BundleName + ". No file at path " +
                           bundlePath.string());
        co_return nullptr;
    }
    std::shared_ptr<engine::AssetBundle> bundle;
    // An error while opening is logged and becomes an empty result, which the download loop treats
    // as a reason to fetch the file again.
    try {
        bundle = co_await engine::AssetBundle::LoadFromFileAsync(bundlePath, info.Crc);
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
    }
    co_return bundle;
}

std::shared_ptr<engine::AssetBundle> AssetsBundlesLoader::LoadBundleFromFile(std::string_view bundleName,
                                                                             const BundleInfo& info) {
    const std::filesystem::path path = GetBundlePath(bundleName, info.Version);
    std::shared_ptr<engine::AssetBundle> bundle;
    // True means that no exception was raised; only the other case goes on to delete the file.
    if (TryLoadBundleFromFile(path, info, bundle)) return bundle;
    engine::Log::Error("failed to load bundle " + std::string(bundleName) + " from path " + path.string() +
                       ". file was removed");
    RemoveAssetBundleFile(bundleName, info);
    return nullptr;
}

bool AssetsBundlesLoader::TryLoadBundleFromFile(const std::filesystem::path& bundlePath,
                                                const BundleInfo& info,
                                                std::shared_ptr<engine::AssetBundle>& result) {
    try {
        result = engine::AssetBundle::LoadFromFile(bundlePath, info.Crc);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
        result = nullptr;
        return false;
    }
}

// Deletes the one version named by the info, unlike a failed validation, which removes the
// bundle's other cached versions too. A file that is already gone is no error.
void AssetsBundlesLoader::RemoveAssetBundleFile(std::string_view assetName, const BundleInfo& bundleInfo) {
    const std::filesystem::path path = GetBundlePath(assetName, bundleInfo.Version);
    if (engine::File::Exists(path)) engine::File::Delete(path);
}

std::vector<std::pair<std::string, std::vector<std::int32_t>>> AssetsBundlesLoader::GetAllCachedBundles() {
    std::vector<std::pair<std::string, std::vector<std::int32_t>>> bundles;
    const std::filesystem::path folder = CachedBundlesDir();
    if (!engine::Directory::Exists(folder)) return bundles;
    for (const std::filesystem::path& file : engine::Directory::GetFiles(folder)) {
        const std::string name = file.filename().string();
        if (name.rfind('_') == std::string::npos) {
            throw engine::FormatException("find bundle with wrong version. file name : " + name);
        }
        std::string bundle;
        std::int32_t version = 0;
        if (!ParseCachedFileName(name, bundle, version)) {
            throw engine::FormatException("can not parse version iof bundle. file name : " + name);
        }
        // A linear search over a vector keeps the bundles in the order they were first met:
        // "props_1", "ui_2", "props_3" gives props with 1 and 3, then ui with 2.
        auto it = std::find_if(bundles.begin(), bundles.end(),
                               [&](const auto& entry) { return entry.first == bundle; });
        // Inserting may move the vector's storage, so the iterator is taken from the insertion's
        // result.
        if (it == bundles.end()) it = bundles.insert(bundles.end(), {bundle, {}});
        it->second.push_back(version);
    }
    return bundles;
}

void AssetsBundlesLoader::ClearCacheFromUnused(const BundlesManifest& bm) {
    const std::filesystem::path folder = CachedBundlesDir();
    if (!engine::Directory::Exists(folder)) return;
    for (const std::filesystem::path& file : engine::Directory::GetFiles(folder)) {
        std::string bundle;
        std::int32_t version = 0;
        // A name that cannot be parsed is deleted as well, where the listing above throws. With
        // props at version 3 in the manifest, "props_3" stays and "props_2" and "notes.txt" go.
        // Sizes are not looked at.
        if (ParseCachedFileName(file.filename().string(), bundle, version)) {
            const BundleInfo* info = bm.Find(bundle);
            if (info && info->Version == version) continue;
        }
        engine::File::Delete(file);
    }
}

}  // namespace game
