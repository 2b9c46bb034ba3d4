/*
 * Captures log output for tests through a subscription tied to the object's lifetime; the callback
 * and Messages share one mutex-guarded list.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

// Collects the warnings and errors logged while it lives, and keeps the console quiet.
class PlatformTestLog {
public:
    PlatformTestLog() {
        engine::Log::SetConsoleEnabled(false);
        _id =
            engine::Log::Subscribe([this](std::string_view message, std::string_view, engine::LogType type) {
                if (type == engine::LogType::Log) return;
                std::lock_guard lock(_mutex);
                _messages.emplace_back(message);
            });
    }
    ~PlatformTestLog() {
        // Comes before the members are destroyed, because the callback holds this.
        engine::Log::Unsubscribe(_id);
        engine::Log::SetConsoleEnabled(true);
    }
    PlatformTestLog(const PlatformTestLog&) = delete;
    PlatformTestLog& operator=(const PlatformTestLog&) = delete;

    std::vector<std::string> Messages() {
        std::lock_guard lock(_mutex);
        // Returns a copy made under the lock, so callers can walk it while logging goes on.
        return _messages;
    }

private:
    std::mutex _mutex;
    std::vector<std::string> _messages;
    engine::Log::SubscriptionId _id = 0;
};
