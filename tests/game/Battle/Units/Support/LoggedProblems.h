/*
 * Collects engine log messages by severity, through a subscription that the constructor opens and
 * the destructor closes.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace units_test {

// The errors and warnings logged while it lives.
class LoggedProblems {
public:
    LoggedProblems() {
        _id =
            engine::Log::Subscribe([this](std::string_view message, std::string_view, engine::LogType type) {
                if (type == engine::LogType::Error) errors.emplace_back(message);
                if (type == engine::LogType::Warning) warnings.emplace_back(message);
            });
    }
    ~LoggedProblems() { engine::Log::Unsubscribe(_id); }
    // The subscribed callback holds this object's address, so a copy would receive no messages and
    // would unsubscribe the same id again.
    LoggedProblems(const LoggedProblems&) = delete;
    LoggedProblems& operator=(const LoggedProblems&) = delete;

    std::vector<std::string> errors;
    std::vector<std::string> warnings;

private:
    engine::Log::SubscriptionId _id{};
};

}  // namespace units_test
