#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/Transform.h"
#include "tests/support/HeadlessWorld.h"

namespace scene_tests {

// Writes "<label>.<callback>" for every lifecycle callback into a shared list.
// FixedUpdate is recorded only with `recordFixed`, since fixed steps depend on the frame times.
class Recorder : public engine::Component {
public:
    // Taken by the next Recorder made, so that its Awake is recorded too.
    static inline std::string nextLabel = "?";
    static inline std::vector<std::string>* nextEvents = nullptr;

    std::string label = nextLabel;
    std::vector<std::string>* events = nextEvents;
    bool recordFixed = false;
    std::function<void(Recorder&, const std::string&)> onEvent;

    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void FixedUpdate() override {
        if (recordFixed) Record("FixedUpdate");
    }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

private:
    void Record(const std::string& callback) {
        if (events) events->push_back(label + "." + callback);
        if (onEvent) onEvent(*this, callback);
    }
};

// A headless engine plus the callback list of the Recorders made through Record().
class SceneFixture : public testing::Test {
protected:
    SceneFixture() { engine::Log::SetConsoleEnabled(false); }
    ~SceneFixture() override { engine::Log::SetConsoleEnabled(true); }

    engine::SceneSystem& Scenes() { return world.Engine().Scenes(); }

    Recorder& Record(engine::SceneObject& object, std::string label) {
        Recorder::nextLabel = std::move(label);
        Recorder::nextEvents = &events;
        Recorder& recorder = object.AddComponent<Recorder>();
        Recorder::nextLabel = "?";
        Recorder::nextEvents = nullptr;
        return recorder;
    }
    // The recorded events since the last call.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(events);
        return taken;
    }

    // Before the world: objects still record while the world shuts down.
    std::vector<std::string> events;
    testing_support::HeadlessWorld world;
};

// Collects the log messages written while it lives.
class LogCapture {
public:
    LogCapture() {
        _id =
            engine::Log::Subscribe([this](std::string_view message, std::string_view, engine::LogType type) {
                messages.emplace_back(message);
                types.push_back(type);
            });
    }
    ~LogCapture() { engine::Log::Unsubscribe(_id); }
    bool Contains(std::string_view text) const {
        for (const auto& m : messages) {
            if (m.find(text) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::string> messages;
    std::vector<engine::LogType> types;

private:
    engine::Log::SubscriptionId _id;
};

}  // namespace scene_tests
