/*
 * Pins down the edge cases of the scalar helpers, vector helpers, bounds, rays, planes and
 * colours: tolerances, wrapping, clamping and degenerate input. Each test calls the functions
 * directly and shares no state with the others. EXPECT_EQ marks results that must match under the
 * type's own ==, while EXPECT_FLOAT_EQ, EXPECT_NEAR and ApproxEqual leave room for rounding.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/math/Ray.h"
#include "engine/math/Vectors.h"

using namespace engine;

// The tolerance grows with the values: 0.5 apart passes at a million, while 2e-6 apart fails at 1.
// Near zero the relative part vanishes and a floor of eight denormal steps, itself excluded,
// remains, so even 1e-30 differs from 0.
TEST(MathTests, ApproximatelyUsesRelativeToleranceWithADenormalFloor) {
    EXPECT_TRUE(Approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(Approximately(1.0f, 1.0f + 2e-6f));
    EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Approximately(1e6f, 1e6f + 2.0f));
    EXPECT_TRUE(Approximately(0.0f, 0.0f));
    const float tiny = std::numeric_limits<float>::denorm_min();
    EXPECT_TRUE(Approximately(0.0f, 7 * tiny));
    EXPECT_FALSE(Approximately(0.0f, 8 * tiny));
    EXPECT_FALSE(Approximately(0.0f, 1e-30f));
}

TEST(MathTests, RepeatWrapsIntoTheLength) {
    EXPECT_FLOAT_EQ(Repeat(7.5f, 5.0f), 2.5f);
    // Negative input wraps upwards: -1 + 5 = 4, where std::fmod would give -1. The length itself
    // wraps to 0, as the next case shows.
    EXPECT_FLOAT_EQ(Repeat(-1.0f, 5.0f), 4.0f);
    EXPECT_FLOAT_EQ(Repeat(10.0f, 5.0f), 0.0f);
    EXPECT_FLOAT_EQ(Repeat(3.0f, 5.0f), 3.0f);
}

TEST(MathTests, DeltaAndLerpAngleTakeTheShortestWay) {
    EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    // An exact half turn comes out as +180, not -180; 540 wraps to the same value.
    EXPECT_FLOAT_EQ(DeltaAngle(0, 180), 180);
    EXPECT_FLOAT_EQ(DeltaAngle(0, 540), 180);
    // The result is not wrapped: 350 + 20 * 0.5 = 360. The last case shows that the factor is
    // clamped to 1.
    EXPECT_FLOAT_EQ(LerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(LerpAngle(10, 350, 0.5f), 0);
    EXPECT_FLOAT_EQ(LerpAngle(0, 90, 2.0f), 90);
}

TEST(MathTests, MoveTowardsStopsAtTheTarget) {
    EXPECT_FLOAT_EQ(MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(MoveTowards(9, 10, 3), 10);
    EXPECT_FLOAT_EQ(MoveTowards(0, -10, 3), -3);
    const Vector3 moved = MoveTowards(Vector3(0), Vector3(3, 4, 0), 2.5f);
    EXPECT_TRUE(ApproxEqual(moved, Vector3(1.5f, 2.0f, 0)));
    // A step that equals the distance (3, 4, 0 has length 5) lands on the target exactly, with no
    // rounding left over.
    EXPECT_EQ(MoveTowards(Vector3(0), Vector3(3, 4, 0), 5.0f), Vector3(3, 4, 0));
}

TEST(MathTests, NormalizedGivesZeroAtOrBelowTheGuardLength) {
    EXPECT_TRUE(ApproxEqual(Normalized(Vector3(0, 3, 4)), Vector3(0, 0.6f, 0.8f)));
    // A length of 1e-5 still counts as zero, which avoids dividing by a tiny length; 2e-5 is
    // normalised.
    EXPECT_EQ(Normalized(Vector3(1e-5f, 0, 0)), Vector3(0));
    EXPECT_EQ(Normalized(Vector3(0)), Vector3(0));
    EXPECT_NE(Normalized(Vector3(2e-5f, 0, 0)), Vector3(0));
    EXPECT_EQ(Normalized(Vector2(0, 1e-6f)), Vector2(0));
}

TEST(MathTests, VectorEqualityIsTheSquaredDifferenceBelowOneE10) {
    // 9e-6 squared is 8.1e-11, below 1e-10; 2e-5 squared is 4e-10, above it.
    EXPECT_TRUE(ApproxEqual(Vector3(1, 1, 1), Vector3(1, 1, 1 + 9e-6f)));
    EXPECT_FALSE(ApproxEqual(Vector3(1, 1, 1), Vector3(1, 1, 1 + 2e-5f)));
}

TEST(MathTests, AngleBetweenVectorsIsUnsignedDegrees) {
    EXPECT_NEAR(Angle(Vector2(1, 0), Vector2(0, -1)), 90.0f, 1e-4f);
    EXPECT_NEAR(Angle(Vector3(1, 0, 0), Vector3(-1, 0, 0)), 180.0f, 1e-4f);
    // A zero vector has no direction; the answer is 0 rather than NaN.
    EXPECT_EQ(Angle(Vector3(0), Vector3(1, 0, 0)), 0.0f);
}

TEST(MathTests, BoundsEncapsulateAndContainInclusively) {
    // The constructor takes the centre and the full size, so the extents are half of it.
    Bounds bounds(Vector3(0), Vector3(2, 2, 2));
    EXPECT_EQ(bounds.extents, Vector3(1));
    EXPECT_TRUE(bounds.Contains(Vector3(1, 1, 1)));
    EXPECT_TRUE(bounds.Contains(Vector3(-1, 0, 1)));
    EXPECT_FALSE(bounds.Contains(Vector3(1.001f, 0, 0)));
    // Growing moves the centre too: x now runs from -1 to 3, so its centre is 1.
    bounds.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(bounds.Min(), Vector3(-1, -1, -1));
    EXPECT_EQ(bounds.Max(), Vector3(3, 1, 1));
    EXPECT_EQ(bounds.center, Vector3(1, 0, 0));
    bounds.Encapsulate(Bounds(Vector3(0, 5, 0), Vector3(0)));
    EXPECT_EQ(bounds.Max(), Vector3(3, 5, 1));
}

TEST(MathTests, GroundPlaneRaycastFindsTheCrossingInFrontOnly) {
    const Plane ground = Plane::Ground();
    // The ray normalises its direction, so the hit distance is in world units: 10 here, not 5. For
    // the slanted ray, y falls 0.8 per unit, and 4 / 0.8 = 5.
    const Ray down(Vector3(2, 10, 0), Vector3(0, -2, 0));
    EXPECT_EQ(down.direction, Vector3(0, -1, 0));
    ASSERT_TRUE(ground.Raycast(down).has_value());
    EXPECT_FLOAT_EQ(*ground.Raycast(down), 10.0f);
    EXPECT_EQ(down.GetPoint(10.0f), Vector3(2, 0, 0));
    const Ray slanted(Vector3(0, 4, 0), Vector3(3, -4, 0));
    EXPECT_FLOAT_EQ(*ground.Raycast(slanted), 5.0f);
    // Pointing away from the plane and running parallel to it both give no hit.
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 1, 0), Vector3(0, 1, 0))).has_value());
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 1, 0), Vector3(1, 0, 0))).has_value());
    EXPECT_EQ(Ray(Vector3(0), Vector3(0)).direction, Vector3(0));
}

TEST(MathTests, ColorHexIsUpperCaseRgbaWithRoundedChannels) {
    EXPECT_EQ(Color(1, 0, 0, 1).ToHexRGBA(), "FF0000FF");
    // 0.32 * 255 = 81.6 rounds to 82, hex 52. In the next case 127.5 rounds up to 80, and channels
    // outside 0 to 1 are clamped.
    EXPECT_EQ(Color(1, 0.32f, 0.32f, 1).ToHexRGBA(), "FF5252FF");
    EXPECT_EQ(Color(0.5f, 2.0f, -1.0f, 0.0f).ToHexRGBA(), "80FF0000");
    EXPECT_EQ(Color(0, 1, 0.5f).ToHexRGB(), "00FF80");
    const auto parsed = Color::TryParseHex("#FF800040");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->ToHexRGBA(), "FF800040");
    // The leading # and the alpha digits are optional, and lower case is accepted; missing alpha
    // means opaque.
    EXPECT_EQ(Color::TryParseHex("00ff00")->a, 1.0f);
    EXPECT_FALSE(Color::TryParseHex("12345").has_value());
    EXPECT_FALSE(Color::TryParseHex("GG0000").has_value());
    EXPECT_EQ(Color::FromBytes(255, 0, 51, 255), Color(1, 0, 0.2f, 1));
}

TEST(MathTests, GammaToLinearFollowsTheSrgbCurveAndKeepsAlpha) {
    struct Case {
        float gamma;
        float linear;
    };
    // The straight part below 0.04045, the power curve above; both ends stay.
    for (const Case& c : {Case{0, 0}, Case{0.04045f, 0.04045f / 12.92f}, Case{0.02f, 0.02f / 12.92f},
                          Case{0.5f, 0.2140411f}, Case{0.8f, 0.6038273f}, Case{1, 1}})
        EXPECT_NEAR(engine::Color::GammaToLinearSpace(c.gamma), c.linear, 1e-6) << c.gamma;
    const engine::Color linear = engine::Color(0.5f, 1, 0.02f, 0.5f).Linear();
    EXPECT_NEAR(linear.r, 0.2140411f, 1e-6);
    EXPECT_EQ(linear.g, 1);
    EXPECT_NEAR(linear.b, 0.02f / 12.92f, 1e-7);
    EXPECT_EQ(linear.a, 0.5f);
}
