#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "tests/support/HeadlessWorld.h"

namespace tween_tests {

inline void ExpectNear(const engine::Vector2& actual, const engine::Vector2& expected,
                       float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// A headless engine (frames of 1/60 s) with a float to tween and a list of what happened, in order.
class TweenFixture : public testing::Test {
protected:
    TweenFixture() { engine::Log::SetConsoleEnabled(false); }
    ~TweenFixture() override { engine::Log::SetConsoleEnabled(true); }

    // A linear tween of `value` to `end`.
    engine::Tween TweenValue(float end, float duration) {
        return engine::TweenTo([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(engine::Ease::Linear);
    }
    // A callback that records `name`.
    std::function<void()> Note(std::string name) {
        return [this, name = std::move(name)] { events.push_back(name); };
    }
    // A callback that records `name` with the frame it ran in.
    std::function<void()> NoteFrame(std::string name) {
        return [this, name = std::move(name)] {
            events.push_back(name + "@" + std::to_string(world.Loop().Time().frameCount));
        };
    }
    void Frames(int count) { world.Frames(count); }

    testing_support::HeadlessWorld world;
    float value = 0;
    float value2 = 0;
    std::vector<std::string> events;
};

}  // namespace tween_tests
