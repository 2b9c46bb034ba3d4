/*
 * Evaluates curves at chosen times and compares them with values worked out by hand from the
 * Hermite formula. The curves come from the factory functions, from key lists and from JSON, and
 * the last test also adds a key to a curve read that way.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/animation/AnimationCurve.h"
#include "engine/serialization/JsonReader.h"
#include "engine/serialization/JsonValue.h"

using namespace engine;

TEST(AnimationCurveTests, LinearCurveInterpolatesAndHoldsItsEnds) {
    // The slope is (20 - 10) / (3 - 1) = 5, so time 1.5 gives 10 + 0.5 * 5 = 12.5. Times 0 and 9
    // lie outside the keys and get the end values.
    const AnimationCurve curve = AnimationCurve::Linear(1, 10, 3, 20);
    const std::pair<float, float> cases[] = {{0, 10}, {1, 10}, {1.5f, 12.5f}, {2, 15}, {3, 20}, {9, 20}};
    for (const auto& [time, value] : cases) EXPECT_NEAR(curve.Evaluate(time), value, 1e-5) << time;
}

TEST(AnimationCurveTests, HermiteSegmentFollowsItsTangents) {
    // Flat ends: the smooth step 3s^2 - 2s^3.
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // 3 * 0.0625 - 2 * 0.015625 = 0.15625. Unlike the middle, this point tells the smooth curve
    // from a straight line, which would give 0.25.
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6);
    // Slope 2 leaving the first key, 0 arriving at the second: h10 adds 2 * (s^3 - 2s^2 + s).
    const AnimationCurve steep({{0, 0, 0, 2}, {1, 1, 0, 0}});
    EXPECT_NEAR(steep.Evaluate(0.5f), 0.5f + 2 * 0.125f, 1e-6);
}

TEST(AnimationCurveTests, InfiniteTangentHoldsTheValueUpToTheNextKey) {
    const float inf = std::numeric_limits<float>::infinity();
    // A key is time, value, incoming tangent, outgoing tangent. Both tangents facing this segment
    // are infinite, and the value jumps exactly at the second key.
    const AnimationCurve step({{0, 1, 0, inf}, {1, 5, inf, 0}});
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1);
    EXPECT_FLOAT_EQ(step.Evaluate(1), 5);
}

TEST(AnimationCurveTests, EmptyCurveIsZeroAndKeysReadFromJsonAreSorted) {
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
    const JsonDocument document = JsonDocument::Parse(
        R"({"keys": [{"time": 2, "value": 4}, {"time": 0, "value": 0, "outTangent": 2, "inTangent": 0},
                     {"time": 1, "value": 2, "inTangent": 2, "outTangent": 2}]})");
    AnimationCurve curve;
    JsonReader().Read(document.Root(), curve);
    ASSERT_EQ(curve.Length(), 3);
    EXPECT_EQ(curve.Keys().front().time, 0);
    // Between (0, 0) and (1, 2) both tangents equal the slope 2, so the segment is a straight
    // line. Unsorted keys would give another result.
    EXPECT_NEAR(curve.Evaluate(0.5f), 1.0f, 1e-6);
    curve.AddKey(1.5f, 3);
    // The new key lands between 1 and 2, giving the times 0, 1, 1.5, 2.
    EXPECT_EQ(curve.Keys()[2].time, 1.5f);
}
