#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "game/Core/ResourceSystem/Bundles/Configuration/BundlesConfig.h"
#include "game/Core/ResourceSystem/Bundles/Configuration/BundlesManifest.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LoopbackHttpServer.h"

namespace bundles_test_support {

// One asset of a test bundle: its path in the bundle and its text (a template document under
// "Templates/").
struct TestAsset {
    std::string path;
    std::string text;
};

// A headless engine with a loopback content server, a bundle configuration pointing at it (short
// time-outs and retry delays), bundles built and served on demand, and the log lines received.
class BundleWorld {
public:
    BundleWorld();
    ~BundleWorld();
    BundleWorld(const BundleWorld&) = delete;
    BundleWorld& operator=(const BundleWorld&) = delete;

    testing_support::HeadlessWorld& World() { return _world; }
    testing_support::LoopbackHttpServer& Server() { return _server; }
    game::BundlesConfig& Config() { return _config; }
    // The persistent data folder, which holds the bundle cache.
    const std::filesystem::path& DataFolder() const { return _world.DataFolder(); }

    // Builds the bundle, serves it at its download address, and adds it to Manifest().
    game::BundleInfo AddBundle(const std::string& name, std::int32_t version,
                               const std::vector<TestAsset>& assets, bool loadOnStart = false);
    // The built file of a bundle added before.
    const std::string& BytesOf(const std::string& name) const;
    game::BundlesManifest Manifest() const;

    // "/cdn/Bundles/Android/<name>.<version>.bundle".
    static std::string UrlPath(const std::string& name, std::int32_t version);
    std::filesystem::path CachePath(const std::string& name, std::int32_t version) const;
    // Puts the built file of the bundle into the cache, as a finished download would.
    void Cache(const std::string& name);
    // Writes a file into the cache folder.
    void WriteCached(const std::string& fileName, const std::string& bytes) const;
    std::vector<std::string> CachedFileNames() const;

    // Runs frames until the task completes (at most a few seconds); whether it did.
    template <class T>
    bool Finish(engine::Task<T>& task) {
        return _world.FramesUntil([&task] { return task.IsCompleted(); }, 10);
    }

    int Count(engine::LogType type, std::string_view text) const;

private:
    struct Built {
        std::string name;
        game::BundleInfo info;
        std::string bytes;
        bool loadOnStart;
    };

    testing_support::HeadlessWorld _world;
    testing_support::LoopbackHttpServer _server;
    game::BundlesConfig _config;
    std::vector<Built> _bundles;
    mutable std::mutex _mutex;
    std::vector<std::pair<engine::LogType, std::string>> _log;
    engine::Log::SubscriptionId _subscription = 0;
};

}  // namespace bundles_test_support
