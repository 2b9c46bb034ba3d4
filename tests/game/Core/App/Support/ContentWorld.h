#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/AssetRegistry.h"
#include "game/Core/App/ResourceSystem/ShippedContent.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempFolder.h"

namespace content_test_support {

// A headless engine over a content folder of the test's own, with the log lines it received.
class ContentWorld {
public:
    ContentWorld();
    ~ContentWorld();
    ContentWorld(const ContentWorld&) = delete;
    ContentWorld& operator=(const ContentWorld&) = delete;

    // Writes a content file (folders are made as needed).
    void Write(std::string_view path, std::string_view text) const;
    void Remove(std::string_view path) const;
    const std::filesystem::path& Content() const { return _content.Path(); }
    testing_support::HeadlessWorld& World() { return *_world; }
    // The engine's assets and audio over the content folder.
    game::ShippedContent Shipped() { return {_world->Engine().Assets(), _world->Engine().Audio()}; }

    // Messages of that kind received since the world was made.
    std::vector<std::string> Lines(engine::LogType type) const;
    int Count(engine::LogType type, std::string_view message) const;

private:
    testing_support::TempFolder _content;
    std::unique_ptr<testing_support::HeadlessWorld> _world;
    mutable std::mutex _mutex;
    std::vector<std::pair<engine::LogType, std::string>> _log;
    engine::Log::SubscriptionId _subscription = 0;
};

}  // namespace content_test_support
