/*
 * Builds asset bundles in memory, serves them from a loopback HTTP server and can also place them
 * in the on-disk cache, so that loading code can be run against either source. AddBundle records
 * each built bundle in one list that Manifest, BytesOf and Cache read later, so a bundle must be
 * added before these can find it. The constructor also subscribes to the engine log, and Count
 * searches the collected lines under the mutex that the log callback takes.
 */
#include "tests/game/Core/ResourceSystem/Bundles/Support/BundleWorld.h"

#include <algorithm>
#include <stdexcept>

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/AssetBundleBuilder.h"
#include "engine/platform/Directory.h"
#include "engine/platform/File.h"
#include "game/Core/ResourceSystem/Bundles/AssetsBundlesLoader.h"
#include "game/Core/ResourceSystem/EngineAssetTypes.h"

namespace bundles_test_support {

BundleWorld::BundleWorld() {
    game::EngineAssetTypes::Register();
    _config.cdnUrl = _server.BaseUrl() + "/cdn";
    _config.bundlesSubDir = "Bundles";
    _config.manifestSubDir = "Manifests";
    _config.localCacheDir = "GameData/Cache";
    _config.localGameConfigsCacheDirPath = "GameData/Manifests";
    _config.downloadStallTimeout = 1.0;
    _config.downloadAttempts = 3;
    _config.downloadRetryDelay = 0.01;
    _config.downloadRetryDelayMax = 0.04;
    // The callback captures this, so the id is kept for the destructor to end the subscription.
    // The lock pairs with the one in Count, so a line logged on another thread cannot move the
    // vector during a search.
    _subscription =
        engine::Log::Subscribe([this](std::string_view message, std::string_view, engine::LogType type) {
            std::lock_guard lock(_mutex);
            _log.emplace_back(type, std::string(message));
        });
}

BundleWorld::~BundleWorld() {
    // Done in the destructor body, while _log and _mutex still exist, because the callback writes
    // to both.
    engine::Log::Unsubscribe(_subscription);
    engine::AssetBundle::UnloadAllAssetBundles(true);
}

game::BundleInfo BundleWorld::AddBundle(const std::string& name, std::int32_t version,
                                        const std::vector<TestAsset>& assets, bool loadOnStart) {
    engine::AssetBundleBuilder builder(name);
    game::BundleInfo info;
    info.BundleName = name;
    info.Version = version;
    for (const TestAsset& asset : assets) {
        // The prefix alone decides the kind, and its case matters: "Templates/Door" becomes a
        // template, while "templates/Door" or "Configs/Door" is added as text.
        const bool isTemplate = asset.path.starts_with("Templates/");
        builder.Add(asset.path,
                    isTemplate ? engine::BundleAssetKind::Template : engine::BundleAssetKind::Text,
                    asset.text);
        info.AssetsInfo.emplace_back(asset.path, isTemplate ? "Engine.SceneObject" : "Engine.TextAsset",
                                     game::ExtraDataMap{});
    }
    const std::vector<std::uint8_t> file = builder.Build();
    std::string bytes(file.begin(), file.end());
    // Checksum and size are taken from the same bytes that are served, so the manifest entry
    // agrees with the download.
    info.Crc = engine::AssetBundleBuilder::ChecksumOf(file);
    info.Size = static_cast<std::int64_t>(bytes.size());
    // Must come before the push_back, which moves the bytes away.
    _server.Serve(UrlPath(name, version), bytes);
    _bundles.push_back({name, info, std::move(bytes), loadOnStart});
    return info;
}

const std::string& BundleWorld::BytesOf(const std::string& name) const {
    // The first bundle of that name wins. If "ui" is added as version 1 and then as version 2,
    // both are served and listed in the manifest, but this returns the bytes of version 1.
    for (const Built& built : _bundles) {
        if (built.name == name) return built.bytes;
    }
    throw std::invalid_argument("no test bundle " + name);
}

game::BundlesManifest BundleWorld::Manifest() const {
    std::vector<game::BundlesManifest::Entry> entries;
    std::vector<std::string> onStart;
    for (const Built& built : _bundles) {
        entries.emplace_back(built.name, built.info);
        if (built.loadOnStart) onStart.push_back(built.name);
    }
    return game::BundlesManifest(std::move(entries), std::move(onStart));
}

std::string BundleWorld::UrlPath(const std::string& name, std::int32_t version) {
    return "/cdn/Bundles/Android/" + name + "." + std::to_string(version) + ".bundle";
}

std::filesystem::path BundleWorld::CachePath(const std::string& name, std::int32_t version) const {
    return _world.DataFolder() / "GameData" / "Ab" / (name + "_" + std::to_string(version));
}

void BundleWorld::Cache(const std::string& name) {
    for (const Built& built : _bundles) {
        // The file name has to match CachePath: version 3 of "ui" is written as "ui_3". As in
        // BytesOf, a repeated name finds the version added first.
        if (built.name == name)
            return WriteCached(name + "_" + std::to_string(built.info.Version), built.bytes);
    }
    throw std::invalid_argument("no test bundle " + name);
}

void BundleWorld::WriteCached(const std::string& fileName, const std::string& bytes) const {
    // The same folder is spelled out in CachePath and CachedFileNames, so the three must change
    // together.
    const std::filesystem::path folder = _world.DataFolder() / "GameData" / "Ab";
    engine::Directory::CreateDirectory(folder);
    engine::File::WriteAllText(folder / fileName, bytes);
}

std::vector<std::string> BundleWorld::CachedFileNames() const {
    std::vector<std::string> names;
    const std::filesystem::path folder = _world.DataFolder() / "GameData" / "Ab";
    // A cache folder that was never made counts as an empty cache rather than an error.
    if (!engine::Directory::Exists(folder)) return names;
    for (const auto& file : engine::Directory::GetFiles(folder)) names.push_back(file.filename().string());
    return names;
}

int BundleWorld::Count(engine::LogType type, std::string_view text) const {
    std::lock_guard lock(_mutex);
    // The text is matched as a case-sensitive substring, so an empty text counts every line of the
    // given type.
    return static_cast<int>(std::count_if(_log.begin(), _log.end(), [&](const auto& line) {
        return line.first == type && line.second.find(text) != std::string::npos;
    }));
}

}  // namespace bundles_test_support
