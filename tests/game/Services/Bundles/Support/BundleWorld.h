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
#include "tests/game/Services/Bundles/Support/BundleServer.h"
#include "tests/support/HeadlessWorld.h"

namespace bundles_test_support {

// A headless engine with the bundle server, its data folder as the bundle cache, and the log lines
// received.
class BundleWorld : public BundleServer {
public:
    BundleWorld();
    ~BundleWorld();
    BundleWorld(const BundleWorld&) = delete;
    BundleWorld& operator=(const BundleWorld&) = delete;

    testing_support::HeadlessWorld& World() { return _world; }
    // The persistent data folder, which holds the bundle cache.
    const std::filesystem::path& DataFolder() const { return _world.DataFolder(); }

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
    testing_support::HeadlessWorld _world;
    mutable std::mutex _mutex;
    std::vector<std::pair<engine::LogType, std::string>> _log;
    engine::Log::SubscriptionId _subscription = 0;
};

}  // namespace bundles_test_support
