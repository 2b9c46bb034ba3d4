/*
 * An analytics provider that stores each event's name, parameters and target networks in the order
 * they were sent. Tests pass it to the code under test, then read the stored list directly or
 * through the small lookup helpers.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Core/App/Analytics/IAnalyticsProvider.h"

namespace game::test {

// Keeps every event it is sent, with its parameters' values in order.
class RecordingAnalyticsProvider final : public IAnalyticsProvider {
public:
    struct Event {
        std::string name;
        std::vector<std::pair<std::string, AnalyticsValue>> parameters;
        AnalyticsNetworkType networks;

        std::vector<std::string> Names() const {
            std::vector<std::string> names;
            for (const auto& [n, v] : parameters) names.push_back(n);
            return names;
        }
        // Throws for a missing key, so a test fails with the key's name instead of reading a null.
        // With duplicate keys the first value is returned.
        const AnalyticsValue& Get(std::string_view key) const {
            for (const auto& [n, v] : parameters)
                if (n == key) return v;
            throw std::out_of_range(std::string(key));
        }
    };

    void TrackEvent(std::string_view name, const AnalyticsParameters& parameters,
                    AnalyticsNetworkType networks) override {
        Event event{std::string(name), {}, networks};
        for (const auto& entry : parameters) event.parameters.push_back(entry);
        events.push_back(std::move(event));
    }
    // Parameters set outside an event are dropped, so they never show up in the recorded events.
    void SetParam(std::string_view, std::string_view, AnalyticsNetworkType) override {}
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : events) names.push_back(e.name);
        return names;
    }

    std::vector<Event> events;
};

}  // namespace game::test
