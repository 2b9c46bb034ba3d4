#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace di_testing {

// Ordered notes of what objects did, for tests of creation, call and disposal order.
struct Journal {
    std::vector<std::string> lines;
    std::string Text() const {
        std::string text;
        for (const std::string& l : lines) text += l + " ";
        return text;
    }
};

// Collects the warnings and exceptions logged while it lives, with the console off.
class LogCapture {
public:
    LogCapture() {
        engine::Log::SetConsoleEnabled(false);
        _id = engine::Log::Subscribe([this](std::string_view m, std::string_view, engine::LogType t) {
            if (t == engine::LogType::Exception || t == engine::LogType::Warning) lines.emplace_back(m);
        });
    }
    ~LogCapture() {
        engine::Log::Unsubscribe(_id);
        engine::Log::SetConsoleEnabled(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    std::vector<std::string> lines;

private:
    engine::Log::SubscriptionId _id;
};

}  // namespace di_testing
