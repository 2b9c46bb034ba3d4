/*
 * Replaces the clock, the preferences and the analytics with objects held in memory, which tests
 * steer and inspect through the public fields Now, Values and Events. Nothing reaches a disk or a
 * network, so what they hold lasts only as long as the object.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Preferences/IPreferencesProvider.h"
#include "game/Core/App/Time/ITimeProvider.h"

namespace meta_test_support {

// A game clock that stands where the test puts it.
class FakeTimeProvider final : public game::ITimeProvider {
public:
    // The default is noon UTC on a fixed Monday, so results do not depend on the day the tests
    // run.
    explicit FakeTimeProvider(engine::DateTime now = engine::DateTime(2024, 5, 6, 12, 0, 0,
                                                                      engine::DateTimeKind::Utc))
        : Now(now) {}
    engine::DateTime GetTime() const override { return Now; }
    // The first start follows Now, so moving the clock moves it as well.
    engine::DateTime GetFirstStartGameTime() const override { return Now; }
    bool Synced() const override { return false; }
    // A sync is ignored; Now changes only when a test assigns it.
    void SyncTime(std::int64_t, engine::DateTime) override {}

    engine::DateTime Now;
};

// Preferences kept in memory.
class FakePreferencesProvider final : public game::IPreferencesProvider {
public:
    // Nothing to flush: WriteText has already put the text into Values.
    void Save() override {}
    bool Exists(std::string_view key) const override { return Values.count(std::string(key)) != 0; }

    std::map<std::string, std::string> Values;

protected:
    // An absent key gives nullopt, which keeps it distinct from a key stored with empty text.
    std::optional<std::string> ReadText(std::string_view key) const override {
        auto found = Values.find(std::string(key));
        if (found == Values.end()) return std::nullopt;
        return found->second;
    }
    void WriteText(std::string_view key, std::string_view json) override { Values[std::string(key)] = json; }
};

// Analytics that keeps every event it is sent, with its text and enum parameters.
class FakeAnalyticsProvider final : public game::IAnalyticsProvider {
public:
    struct Event {
        std::string name;
        std::map<std::string, std::string> parameters;
        game::AnalyticsNetworkType networks;
        // Every parameter as it was given.
        std::map<std::string, game::AnalyticsValue> values;
    };

    void TrackEvent(std::string_view name, const game::AnalyticsParameters& parameters,
                    game::AnalyticsNetworkType networks) override {
        // The braces follow the member order: name, parameters, networks, values. The name is
        // copied into a string, because the view may not outlive the call.
        Event event{std::string(name), {}, networks, {}};
        for (const auto& [key, value] : parameters) {
            event.values[key] = value;
            // A value that is neither text nor an enum, such as a number, is found only in
            // `values`.
            if (const auto* text = std::get_if<std::string>(&value)) event.parameters[key] = *text;
            if (const auto* kind = std::get_if<game::AnalyticsEnum>(&value))
                event.parameters[key] = kind->Name;
        }
        Events.push_back(std::move(event));
    }
    // Dropped without a trace, so tests cannot check parameters set this way.
    void SetParam(std::string_view, std::string_view, game::AnalyticsNetworkType) override {}

    std::vector<Event> Events;
};

}  // namespace meta_test_support
