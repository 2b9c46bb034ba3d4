#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "game/Core/App/Analytics/IAnalyticsNetwork.h"
#include "game/Core/App/Preferences/PreferencesProvider.h"
#include "game/Services/Analytics/AnalyticsProviders/AnalyticsSdk.h"
#include "game/Services/Notifications/PauseListener.h"
#include "tests/support/HeadlessWorld.h"

namespace game::test {

// A network that keeps what it is given.
class RecordingNetwork final : public IAnalyticsNetwork {
public:
    struct Event {
        std::string key;
        std::vector<std::pair<std::string, AnalyticsValue>> parameters;
        // Gives the first match, or null when the name is absent. The pointer leads into this
        // event, so it lasts only as long as the event stays where it is.
        const AnalyticsValue* Find(std::string_view name) const {
            for (const auto& [n, v] : parameters)
                if (n == name) return &v;
            return nullptr;
        }
    };
    RecordingNetwork(AnalyticsNetworkType type, std::vector<std::string>* order = nullptr)
        : _type(type), _order(order) {}

    AnalyticsNetworkType Type() const override { return _type; }
    void TrackEvent(std::string_view key, const AnalyticsParameters& parameters) override {
        // Thrown before anything is recorded, so a failing call leaves neither an event nor an
        // entry in the order list.
        if (throws) throw std::runtime_error("network down");
        Event event{std::string(key), {}};
        for (const auto& entry : parameters) event.parameters.push_back(entry);
        events.push_back(std::move(event));
        // With type value 2 and key "start" the entry reads "2:start", so one list shared by
        // several networks tells them apart.
        if (_order) _order->push_back(std::to_string(static_cast<int>(_type)) + ":" + std::string(key));
    }
    // The pointers lead into the events list. Another tracked event may move that list's storage,
    // so call this again after tracking more.
    std::vector<const Event*> Named(std::string_view key) const {
        std::vector<const Event*> found;
        for (const auto& e : events)
            if (e.key == key) found.push_back(&e);
        return found;
    }

    std::vector<Event> events;
    bool throws = false;

private:
    AnalyticsNetworkType _type;
    // Borrowed and may be null; the list must outlive the network.
    std::vector<std::string>* _order;
};

// The lines of a text file (none when it does not exist).
std::vector<std::string> ReadLines(const std::filesystem::path& path);

// A headless engine with the stored preferences of its data folder, a pause listener and the SDK
// stand-in writing into the data folder.
class AnalyticsTestWorld {
public:
    AnalyticsTestWorld()
        : store(world.DataFolder() / "Preferences.json"),
          preferences(store),
          sdk(world.DataFolder(), "secret-device-id", "hashed-id") {
        engine::SceneObject& object = engine::SceneObject::Create("PauseManager");
        pauseListener = &object.AddComponent<PauseListener>();
        pauseListener->Inject(world.Engine().GetPlatform().GetApplication());
    }

    // The JSON lines the SDK stand-in wrote.
    std::vector<std::string> SdkLines() const;

    // Must stay the first member: the members below are built from its data folder, and they are
    // destroyed before it.
    testing_support::HeadlessWorld world;
    engine::Preferences store;
    PreferencesProvider preferences;
    AnalyticsSdk sdk;
    PauseListener* pauseListener = nullptr;
};

}  // namespace game::test
