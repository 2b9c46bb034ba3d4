/*
 * Runs a headless engine world over a content folder that tests fill with files, and records the
 * engine's log messages with their types so tests can query them by type or count exact texts.
 */
#include "tests/game/Core/App/Support/ContentWorld.h"

#include <fstream>

namespace content_test_support {

ContentWorld::ContentWorld() {
    // Subscribed before the world is built, so messages logged during its startup are recorded
    // too.
    _subscription =
        engine::Log::Subscribe([this](std::string_view message, std::string_view, engine::LogType type) {
            std::lock_guard lock(_mutex);
            _log.emplace_back(type, std::string(message));
        });
    engine::EngineOptions options;
    options.contentFolder = _content.Path();
    _world = std::make_unique<testing_support::HeadlessWorld>(options);
}

ContentWorld::~ContentWorld() {
    // The world goes first, so what it logs while shutting down still reaches the live
    // subscription.
    _world.reset();
    engine::Log::Unsubscribe(_subscription);
}

void ContentWorld::Write(std::string_view path, std::string_view text) const {
    const std::filesystem::path file = _content.Path() / path;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the text is flushed before
    // returning; an existing file is overwritten.
    std::ofstream(file, std::ios::binary) << text;
}

void ContentWorld::Remove(std::string_view path) const {
    std::filesystem::remove(_content.Path() / path);
}

std::vector<std::string> ContentWorld::Lines(engine::LogType type) const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> lines;
    for (const auto& [kind, message] : _log) {
        if (kind == type) lines.push_back(message);
    }
    return lines;
}

int ContentWorld::Count(engine::LogType type, std::string_view message) const {
    int count = 0;
    // Whole messages must match: "load" does not count "load failed".
    for (const std::string& line : Lines(type)) count += line == message ? 1 : 0;
    return count;
}

}  // namespace content_test_support
