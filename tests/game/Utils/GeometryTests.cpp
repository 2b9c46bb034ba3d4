/*
 * Checks ground-plane vector helpers, the field of view test, launch velocities and asset paths
 * against plain values. Several ballistic results are put back into the equations of motion, so
 * those checks hold for whatever formula produced the velocity. The tests share no state of their
 * own; the one that uses the global random source seeds it first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/math/Vectors.h"
#include "engine/random/Random.h"
#include "game/Utils/BallisticsSettings.h"
#include "game/Utils/BallisticsUtils.h"
#include "game/Utils/InFOV.h"
#include "game/Utils/PathUtils.h"
#include "game/Utils/VectorUtils.h"

using engine::Vector2;
using engine::Vector3;
using game::BallisticsUtils;
using game::InFOV;
using game::PathUtils;
using game::VectorUtils;

TEST(VectorUtilsTests, DistancesInTheGroundPlaneIgnoreHeight) {
    const Vector3 a(1, 100, 2), b(4, -7, 6);
    EXPECT_EQ(VectorUtils::XZ(a), Vector2(1, 2));
    // x differs by 3 and z by 4, so the squared distance is 9 + 16 = 25. The height gap of 107
    // counts only in the XYZ variants.
    EXPECT_EQ(VectorUtils::FastXZSqrDist(a, b), 25.0f);
    EXPECT_EQ(VectorUtils::FastXZDist(a, b), 5.0f);
    EXPECT_EQ(VectorUtils::FastXYZSqrDist(a, b), 25.0f + 107.0f * 107.0f);
    EXPECT_FLOAT_EQ(VectorUtils::FastXYZDist(a, b), std::sqrt(25.0f + 107.0f * 107.0f));
}

TEST(VectorUtilsTests, RandomDirectionsAreUnitGroundVectorsOfTheGlobalSource) {
    engine::Random::InitState(7);
    const Vector3 first = VectorUtils::GetRandomDirection();
    for (int i = 0; i < 100; ++i) {
        const Vector3 d = VectorUtils::GetRandomDirection();
        EXPECT_EQ(d.y, 0.0f);
        EXPECT_NEAR(glm::length(d), 1.0f, 1e-6f);
    }
    // Seeding the global source with 7 again must replay the first direction, which ties the
    // helper to that source.
    engine::Random::InitState(7);
    EXPECT_EQ(VectorUtils::GetRandomDirection(), first);
}

TEST(VectorUtilsTests, RaysAreNormalisedAndAZeroDirectionStaysZero) {
    const engine::Ray ray = VectorUtils::ToRay({1, 2, 3}, {0, 0, 5});
    EXPECT_EQ(ray.origin, Vector3(1, 2, 3));
    EXPECT_EQ(ray.direction, Vector3(0, 0, 1));
    // A length of 1e-6 already counts as zero, so the direction becomes the zero vector and is not
    // scaled up to length 1.
    EXPECT_EQ(VectorUtils::ToRay({}, {0, 1e-6f, 0}).direction, Vector3(0));
}

TEST(InFOVTests, ConeTestsByHalfTheAngle) {
    const Vector2 origin(0, 0), forward(1, 0);
    struct Case {
        Vector2 target;
        float angle;
        bool inside;
    };
    // The angle is that of the whole cone, so a target may be at most half of it away from
    // forward. A target 90 degrees aside needs 180, and 179 is too little; one straight behind
    // needs the full 360.
    const Case cases[] = {
        {{5, 0}, 0, true},                                // straight ahead: any angle
        {{0, 3}, 180, true},                              // 90 degrees to the side
        {{0, 3}, 179, false},   {{1, 1}, 90.001f, true},  // 45 degrees
        {{1, 1}, 89.9f, false}, {{-2, 0}, 359, false},
        {{-2, 0}, 360, true},   {{0, 0}, 180, true},  // at the origin: inside only from 180
        {{0, 0}, 179, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InFOV::IsInFOV(origin, forward, c.target, c.angle), c.inside)
            << c.target.x << "," << c.target.y << " " << c.angle;
    }
}

TEST(InFOVTests, TheDistanceOverloadCountsTheLimitAsNear) {
    // (3, 4) is exactly 5 away, so a limit of 5 includes it and 4.99 does not.
    EXPECT_TRUE(InFOV::IsInFOV({0, 0}, {1, 0}, {3, 4}, 180, 5));
    EXPECT_FALSE(InFOV::IsInFOV({0, 0}, {1, 0}, {3, 4}, 180, 4.99f));
    // The distance is again 5, but the target lies about 127 degrees off forward and the cone
    // allows 45.
    EXPECT_FALSE(InFOV::IsInFOV({0, 0}, {1, 0}, {-3, 4}, 90, 5));
}

TEST(BallisticsUtilsTests, TheTargetIsTakenOnTheGround) {
    const Vector3 aimed = BallisticsUtils::LaunchVelocity({0, 2, 0}, {10, 7, 0}, 10, 9.81f);
    // Target heights of 7 and 0 must give the identical velocity.
    EXPECT_EQ(aimed, BallisticsUtils::LaunchVelocity({0, 2, 0}, {10, 0, 0}, 10, 9.81f));
    // The arc lands at x = 10 when it comes down to y = 0.
    const float g = 9.81f;
    // Time for the arc to fall from its start at y = 2 to the ground: the positive root of 2 + vy
    // * t - g * t * t / 2 = 0.
    const float t = (aimed.y + std::sqrt(aimed.y * aimed.y + 2 * g * 2)) / g;
    EXPECT_NEAR(aimed.x * t, 10.0f, 1e-3f);
    EXPECT_EQ(aimed.z, 0.0f);
    EXPECT_NEAR(glm::length(aimed), 10.0f, 1e-4f);
}

TEST(BallisticsUtilsTests, AnOutOfReachTargetRaisesTheSpeedInStepsOfTwo) {
    const float g = 9.81f;
    // On level ground the longest reach is v * v / g at 45 degrees, so a distance of 100 needs v *
    // v of at least 981. Going up from 1 in steps of 2, 31 gives 961 and fails, 33 gives 1089 and
    // is enough.
    const Vector3 v = BallisticsUtils::LaunchVelocity({0, 0, 0}, {100, 0, 0}, 1, g);
    const float speed = glm::length(v);
    // The first odd speed from 1 whose square reaches g * d.
    float expected = 1;
    while (expected * expected * expected * expected < g * g * 100 * 100) expected += 2;
    EXPECT_NEAR(speed, expected, 1e-3f);
    // Steeper of the two arcs: 45 degrees or above.
    EXPECT_GE(v.y, v.x - 1e-4f);
    // A flight that ends at its starting height lasts twice the climb of vy / g, and in that time
    // vx must cover the whole 100.
    const float flight = 2 * v.y / g;
    EXPECT_NEAR(v.x * flight, 100.0f, 0.05f);
}

TEST(BallisticsUtilsTests, TargetsBeyondAnyFloatSpeedGiveNaNInsteadOfHanging) {
    // This distance needs a speed near 3e15, but a float stops growing by steps of 2 long before
    // that. The search has to notice it and end with NaN.
    const Vector3 v = BallisticsUtils::LaunchVelocity({0, 0, 0}, {1e30f, 0, 0}, 1, 9.81f);
    EXPECT_TRUE(std::isnan(v.x) || std::isnan(v.y));
    // The target is straight below the start, so there is no horizontal distance to solve for and
    // x comes back as NaN.
    EXPECT_TRUE(std::isnan(BallisticsUtils::LaunchVelocity({0, 1, 0}, {0, 0, 0}, 5, 9.81f).x));
}

TEST(BallisticsUtilsTests, AnArcRisesItsHeightOverItsDistance) {
    const float g = 9.81f;
    // This overload takes a direction, a distance and a height. The given direction has length 2,
    // yet the shot covers exactly 4 on its way to the top, so the direction's length does not
    // scale the result.
    const Vector3 v = BallisticsUtils::LaunchVelocity({0, 0, 2}, 4, 1.5f, g);
    const float timeToTop = std::sqrt(2 * 1.5f / g);
    EXPECT_FLOAT_EQ(v.x, 0.0f);
    EXPECT_FLOAT_EQ(v.z * timeToTop, 4.0f);
    EXPECT_FLOAT_EQ(v.y, std::sqrt(2 * g * 1.5f));
    // A vertical part of the direction adds to the vertical speed.
    const Vector3 up = BallisticsUtils::LaunchVelocity({0, 1, 0}, 4, 1.5f, g);
    EXPECT_FLOAT_EQ(up.y, 4 / timeToTop + std::sqrt(2 * g * 1.5f));
}

TEST(BallisticsSettingsTests, DefaultsOfANewRecord) {
    const game::BallisticsSettings s;
    EXPECT_TRUE(s.doBallisticDrop);
    EXPECT_EQ(s.dropSpeed, 3.0f);
    EXPECT_EQ(s.launchVelocity, 5.0f);
    EXPECT_EQ(s.dropGravity, 9.81f);
    EXPECT_EQ(s.bounceCount, 1);
    EXPECT_EQ(s.velocityMultiplierAfterEachBounce, 0.5f);
    EXPECT_EQ(s.maxLifeTime, 5.0f);
}

TEST(PathUtilsTests, AssetPathsFromTheDataFolder) {
    // A path that already starts with Assets comes back unchanged; one below the data folder has
    // that folder replaced by Assets.
    EXPECT_EQ(PathUtils::AssetsRelativePath("Assets/Sprites/a.png", "/game/content"), "Assets/Sprites/a.png");
    EXPECT_EQ(PathUtils::AssetsRelativePath("/game/content/Sprites/a.png", "/game/content"),
              "Assets/Sprites/a.png");
    try {
        PathUtils::AssetsRelativePath("/elsewhere/a.png", "/game/content");
        FAIL() << "no error";
    } catch (const engine::ArgumentException& e) {
        EXPECT_EQ(
            std::string(e.what()),
            "Full path does not contain the current project's Assets folder (Parameter 'absolutePath')");
    }
    // An empty data folder must not pass as a prefix of every path.
    EXPECT_THROW(PathUtils::AssetsRelativePath("/elsewhere/a.png", ""), engine::ArgumentException);
}

TEST(PathUtilsTests, FileNamesAreTheTextAfterTheLastSlash) {
    EXPECT_EQ(PathUtils::GetFileName("Assets/Sprites/a.png"), "a.png");
    EXPECT_EQ(PathUtils::GetFileName("a.png"), "a.png");
    // Nothing follows a trailing slash, so the name is empty, while a path without a slash is a
    // name as a whole.
    EXPECT_EQ(PathUtils::GetFileName("Assets/Sprites/"), "");
    EXPECT_EQ(PathUtils::GetFileName(""), "");
}
