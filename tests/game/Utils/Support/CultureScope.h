#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "game/Utils/Formatting/Culture.h"

namespace game::test {

// Sets the current culture for the lifetime of the scope and restores the previous one.
class CultureScope {
public:
    explicit CultureScope(std::string_view name) : _previous(Culture::Current()) {
        const Culture* culture = Culture::Find(name);
        Culture::SetCurrent(culture != nullptr ? *culture : Culture::Invariant());
    }
    ~CultureScope() { Culture::SetCurrent(_previous); }
    CultureScope(const CultureScope&) = delete;
    CultureScope& operator=(const CultureScope&) = delete;

private:
    const Culture& _previous;
};

// Collects the log messages written while it lives.
class LogCapture {
public:
    struct Entry {
        std::string message;
        engine::LogType type;
    };
    LogCapture() {
        _id = engine::Log::Subscribe([this](std::string_view message, std::string_view, engine::LogType type) {
            _entries.push_back({std::string(message), type});
        });
    }
    ~LogCapture() { engine::Log::Unsubscribe(_id); }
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
