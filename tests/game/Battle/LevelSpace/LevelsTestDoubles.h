/*
 * Test doubles that stand in for the analytics provider and a message publisher and keep what they
 * are given in public vectors, in call order, for a test to inspect afterwards.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/messaging/IPublisher.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"

namespace levels_test {

// The events sent, in order, with their parameters by name.
class RecordingAnalytics final : public game::IAnalyticsProvider {
public:
    struct Sent {
        // Owned strings, since the name arrives as a string_view whose characters may be gone once
        // the call has returned.
        std::string name;
        std::vector<std::pair<std::string, game::AnalyticsValue>> parameters;
        game::AnalyticsNetworkType networks;
    };
    void TrackEvent(std::string_view name, const game::AnalyticsParameters& parameters,
                    game::AnalyticsNetworkType networks) override {
        Sent sent{std::string(name), {}, networks};
        for (const auto& [key, value] : parameters) sent.parameters.emplace_back(key, value);
        events.push_back(std::move(sent));
    }
    // Parameters set this way leave no trace in events.
    void SetParam(std::string_view, std::string_view, game::AnalyticsNetworkType) override {}
    std::vector<Sent> events;
};

// Keeps what is published.
template <class T>
class RecordingPublisher final : public engine::IPublisher<T> {
public:
    // Stores a copy, so T must be copyable; a pointer inside a message is copied as a pointer.
    void Publish(const T& message) override { messages.push_back(message); }
    std::vector<T> messages;
};

}  // namespace levels_test
