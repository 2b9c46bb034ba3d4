/*
 * Gives the animation tests a headless engine, animated objects and a record of the events their
 * clips fire. MakeAnimated puts an animator and an EventLog on one object; advancing the animator
 * calls the log's methods, and tests read back its entries. The log writes down the animator's
 * time at the moment of each call, so tests can check when an event fired and not just that it
 * did.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempFolder.h"

namespace animation_tests {

// Receives the clip events of the test controllers and writes "<function>@<normalised time>" (and
// the string parameter when there is one).
class EventLog : public engine::Component {
public:
    std::vector<std::string> calls;

    void Step() { Record("Step", ""); }
    void Footstep() { Record("Footstep", ""); }
    void AnimationEventAttack() { Record("Attack", ""); }
    void AnimationEventDied(const std::string& source) { Record("Died", source); }

    // Counts the entries that start with `prefix`, so the time can be left out. "Step" does not
    // count "Footstep", because the match must be at position 0.
    int Count(const std::string& prefix) const {
        int n = 0;
        for (const auto& call : calls) n += call.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }

private:
    void Record(const std::string& name, const std::string& parameter) {
        std::string entry = name;
        if (!parameter.empty()) entry += "(" + parameter + ")";
        // Read during the call, so it is the event's own time: an attack advanced by 0.5 s in one
        // go still logs 0.50, though it ends at 0.83. On an object without an animator the entry
        // has no time.
        if (auto* animator = GetComponent<engine::Animator>()) {
            char time[32];
            std::snprintf(time, sizeof time, "@%.2f",
                          animator->GetCurrentAnimatorStateInfo(0).normalizedTime);
            entry += time;
        }
        calls.push_back(entry);
    }
};

// A headless engine whose content is tests/data/animation.
class AnimationFixture : public testing::Test {
protected:
    // Options() is static, so it can be called while the members are still being built. The
    // console switch is global to the log, which is why the destructor turns it back on.
    AnimationFixture() : world(Options()) { engine::Log::SetConsoleEnabled(false); }
    ~AnimationFixture() override { engine::Log::SetConsoleEnabled(true); }

    static engine::EngineOptions Options() {
        engine::EngineOptions options;
        options.contentFolder = testing_support::SourceRoot() / "tests/data/animation";
        return options;
    }

    engine::AnimationAssets& Assets() { return world.Engine().Animation().Assets(); }

    // An active object with an animator playing `controller` and an event log.
    engine::Animator& MakeAnimated(const std::string& controller, EventLog** log = nullptr) {
        engine::SceneObject& object = engine::SceneObject::Create("Animated");
        auto& animator = object.AddComponent<engine::Animator>();
        // The log is on the object before the controller is set, so it misses no event of the
        // first state.
        auto& events = object.AddComponent<EventLog>();
        if (log) *log = &events;
        animator.SetRuntimeAnimatorController(Assets().LoadController(controller));
        return animator;
    }

    // Returns the first of `names` that is the current state. "?" matches no real state, so a
    // comparison fails with a readable value.
    static std::string StateOf(const engine::Animator& animator, const std::vector<std::string>& names) {
        const auto info = animator.GetCurrentAnimatorStateInfo(0);
        for (const auto& name : names) {
            if (info.IsName(name)) return name;
        }
        return "?";
    }

    testing_support::HeadlessWorld world;
};

}  // namespace animation_tests
