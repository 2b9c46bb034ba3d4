/*
 * Fixes the conventions of the rotation helpers: which way positive angles turn, the order of
 * Euler axes, and how interpolation treats its factor. Rotations are mostly checked by turning an
 * axis vector or by the angle between two results, because q and -q are the same rotation and
 * comparing components would tell them apart. Angles are in degrees throughout.
 */
#include <gtest/gtest.h>

#include "tests/engine/math/MathTestSupport.h"

#include "engine/math/Quaternions.h"
#include "engine/math/Vectors.h"

using namespace engine;

using math_tests::ExpectNear;

TEST(QuaternionTests, PositiveYawTurnsForwardToRightAndPositivePitchTurnsForwardDown) {
    ExpectNear(AngleAxis(90, Axis::Up) * Axis::Forward, Axis::Right);
    ExpectNear(AngleAxis(90, Axis::Right) * Axis::Forward, -Axis::Up);
    ExpectNear(AngleAxis(90, Axis::Forward) * Axis::Up, -Axis::Right);
    // A zero axis cannot be normalised, so the result falls back to no rotation.
    EXPECT_EQ(AngleAxis(45, Vector3(0)), IdentityRotation());
}

TEST(QuaternionTests, EulerAppliesZThenXThenY) {
    const Quaternion q = Euler(30, 60, 90);
    // In a product the rightmost quaternion acts first, so this reads Z, X, Y from right to left.
    const Quaternion expected =
        AngleAxis(60, Axis::Up) * AngleAxis(30, Axis::Right) * AngleAxis(90, Axis::Forward);
    // The absolute value accepts either sign of the quaternion; 1 means the same rotation.
    EXPECT_NEAR(std::fabs(Dot(q, expected)), 1.0f, 1e-6f);
    // Z first: the up axis rolls to -X, pitching leaves it there, the yaw turns -X to +Z.
    ExpectNear(Euler(0, 90, 90) * Axis::Up, Axis::Forward);
}

// Each angle is read back modulo 360: -10 becomes 350 and 400 becomes 40.
TEST(QuaternionTests, EulerAnglesReadBackNormalisedToZeroThrough360) {
    struct Case {
        Vector3 in, out;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},    {{10, 20, 30}, {10, 20, 30}},     {{-10, -20, -30}, {350, 340, 330}},
        {{0, 400, 0}, {0, 40, 0}}, {{45, 180, 270}, {45, 180, 270}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        ExpectNear(ToEulerAngles(Euler(c.in)), c.out, 2e-3f);
    }
    // Gimbal lock keeps the rotation itself right.
    const Quaternion locked = Euler(90, 30, 0);
    const Vector3 back = ToEulerAngles(locked);
    // At a pitch of 90 yaw and roll turn about the same line, so their split is ambiguous. Pitch
    // and the rebuilt rotation are checked instead of y and z.
    EXPECT_NEAR(back.x, 90, 1e-2f);
    EXPECT_NEAR(Angle(Euler(back), locked), 0, 0.1f);
    // A tiny negative yaw reads back near 360, not near 0.
    EXPECT_NEAR(ToEulerAngles(AngleAxis(-0.0001f, Axis::Up)).y, 359.9999f, 1e-3f);
}

TEST(QuaternionTests, LookRotationTurnsForwardToTheDirection) {
    const Quaternion right = LookRotation(Vector3(1, 0, 0));
    ExpectNear(right * Axis::Forward, Axis::Right);
    ExpectNear(right * Axis::Up, Axis::Up);
    ExpectNear(ToEulerAngles(right), {0, 90, 0});
    // The direction is parallel to up, which leaves the roll undefined, so just the forward axis
    // is checked.
    const Quaternion down = LookRotation(Vector3(0, -1, 0), Axis::Up);
    ExpectNear(down * Axis::Forward, -Axis::Up);
    EXPECT_EQ(LookRotation(Vector3(0)), IdentityRotation());
    const Quaternion tilted = LookRotation(Vector3(0, 0, 1), Vector3(1, 1, 0));
    ExpectNear(tilted * Axis::Up, Normalized(Vector3(1, 1, 0)));
}

TEST(QuaternionTests, AngleIsTwiceTheArcCosineOfTheDotAndZeroForNearlyEqual) {
    EXPECT_NEAR(Angle(IdentityRotation(), AngleAxis(90, Axis::Up)), 90, 1e-3f);
    EXPECT_NEAR(Angle(AngleAxis(10, Axis::Up), AngleAxis(-10, Axis::Up)), 20, 1e-3f);
    // The cosine of half of 0.1 degrees is about 1 - 3.8e-7, close enough to 1 to be treated as
    // equal.
    EXPECT_EQ(Angle(IdentityRotation(), AngleAxis(0.1f, Axis::Up)), 0.0f);
    // The negated quaternion is the same turn, so the angle is 30 and not 330.
    EXPECT_NEAR(Angle(IdentityRotation(), -AngleAxis(30, Axis::Up)), 30, 1e-3f);
}

TEST(QuaternionTests, SlerpClampsAndSlerpUnclampedExtrapolates) {
    const Quaternion a = IdentityRotation();
    const Quaternion b = AngleAxis(90, Axis::Up);
    EXPECT_NEAR(Angle(Slerp(a, b, 0.5f), AngleAxis(45, Axis::Up)), 0, 1e-2f);
    EXPECT_NEAR(Angle(Slerp(a, b, 2.0f), b), 0, 1e-2f);
    // Twice the 90 degree turn is 180; the clamped Slerp above stops at b for the same factor.
    EXPECT_NEAR(Angle(SlerpUnclamped(a, b, 2.0f), AngleAxis(180, Axis::Up)), 0, 1e-2f);
    EXPECT_NEAR(Angle(SlerpUnclamped(a, b, -0.5f), AngleAxis(-45, Axis::Up)), 0, 1e-2f);
    EXPECT_NEAR(Angle(Nlerp(a, b, 1.5f), b), 0, 1e-2f);
    // The sign of b must be flipped first to go the short way; blending towards -b as it stands
    // would give -135 degrees instead of 45.
    EXPECT_NEAR(Angle(Nlerp(a, -b, 0.5f), AngleAxis(45, Axis::Up)), 0, 1e-2f);
    // The last argument is the largest step in degrees, so 30 of the 90 are covered.
    EXPECT_NEAR(Angle(RotateTowards(a, b, 30), AngleAxis(30, Axis::Up)), 0, 1e-2f);
}

TEST(QuaternionTests, FromToRotationHandlesOppositeDirections) {
    ExpectNear(FromToRotation(Axis::Forward, Axis::Right) * Axis::Forward, Axis::Right);
    // Opposite vectors have a zero cross product and so give no axis; a perpendicular one has to
    // be picked. Two different directions are tried, since a fixed choice of axis could be
    // parallel to one of them.
    ExpectNear(FromToRotation(Axis::Forward, -Axis::Forward) * Axis::Forward, -Axis::Forward);
    ExpectNear(FromToRotation(Axis::Right, -Axis::Right) * Axis::Right, -Axis::Right);
}
