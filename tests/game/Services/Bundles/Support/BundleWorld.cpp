/*
 * Adds a headless engine, a bundle cache on disk and a captured log to the bundle server. The
 * cache helpers write and list files in one folder below the world's data folder, while a log
 * subscription collects lines for Count. The subscription lasts from construction to destruction.
 */
#include "tests/game/Services/Bundles/Support/BundleWorld.h"

#include <algorithm>

#include "engine/bundles/AssetBundle.h"
#include "engine/platform/Directory.h"
#include "engine/platform/File.h"
#include "game/Services/Bundles/AssetsBundlesLoader.h"

namespace bundles_test_support {

BundleWorld::BundleWorld() {
    _subscription =
        engine::Log::Subscribe([this](std::string_view message, std::string_view, engine::LogType type) {
            // The lock, shared with Count, lets a line be logged on another thread while a test is
            // counting.
            std::lock_guard lock(_mutex);
            _log.emplace_back(type, std::string(message));
        });
}

BundleWorld::~BundleWorld() {
    // Unsubscribing comes first, because the callback uses members that are about to go. Loaded
    // bundles are shared by the process, so they are unloaded here to keep them out of the next
    // test.
    engine::Log::Unsubscribe(_subscription);
    engine::AssetBundle::UnloadAllAssetBundles(true);
}

std::filesystem::path BundleWorld::CachePath(const std::string& name, std::int32_t version) const {
    // "env" with version 3 is cached as "env_3", unlike its download name "env.3.bundle".
    return _world.DataFolder() / "GameData" / "Ab" / (name + "_" + std::to_string(version));
}

void BundleWorld::Cache(const std::string& name) {
    const Built& built = BuiltBundle(name);
    WriteCached(name + "_" + std::to_string(built.info.Version), built.bytes);
}

void BundleWorld::WriteCached(const std::string& fileName, const std::string& bytes) const {
    const std::filesystem::path folder = _world.DataFolder() / "GameData" / "Ab";
    // The folder may not exist yet when a test fills the cache before any download.
    engine::Directory::CreateDirectory(folder);
    engine::File::WriteAllText(folder / fileName, bytes);
}

std::vector<std::string> BundleWorld::CachedFileNames() const {
    std::vector<std::string> names;
    const std::filesystem::path folder = _world.DataFolder() / "GameData" / "Ab";
    // Before anything is cached the folder is missing, which counts as an empty cache.
    if (!engine::Directory::Exists(folder)) return names;
    for (const auto& file : engine::Directory::GetFiles(folder)) names.push_back(file.filename().string());
    return names;
}

// Matches part of a line, so callers can leave out changing details; the type must match exactly.
int BundleWorld::Count(engine::LogType type, std::string_view text) const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(std::count_if(_log.begin(), _log.end(), [&](const auto& line) {
        return line.first == type && line.second.find(text) != std::string::npos;
    }));
}

}  // namespace bundles_test_support
