/*
 * Subscribes to the engine log for the lifetime of one object and keeps each message with its
 * type, so a test can run code in a block and then inspect or count what was logged.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace game::test {

// Collects the log messages written while it lives.
class LogCapture {
public:
    struct Entry {
        std::string message;
        engine::LogType type;
    };
    LogCapture() {
        _id =
            engine::Log::Subscribe([this](std::string_view message, std::string_view, engine::LogType type) {
                _entries.push_back({std::string(message), type});
            });
    }
    ~LogCapture() { engine::Log::Unsubscribe(_id); }
    // The subscribed callback holds `this`, and a copy would unsubscribe the same `_id` a second
    // time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Entry>& Entries() const { return _entries; }
    int Count(engine::LogType type) const {
        int count = 0;
        for (const auto& entry : _entries) count += entry.type == type ? 1 : 0;
        return count;
    }

private:
    engine::Log::SubscriptionId _id = 0;
    std::vector<Entry> _entries;
};

}  // namespace game::test
