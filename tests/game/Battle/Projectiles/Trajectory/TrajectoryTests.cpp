/*
 * These tests move a bare body along each kind of trajectory and compare its position with values
 * worked out by hand. Step does what a flight does in one fixed step: it asks the trajectory for
 * the next position and then moves the body there. Place must come before a trajectory is built,
 * because the path starts from the body's position at that moment. The last two tests go one level
 * higher, to ProjectileMovement, which picks the trajectory and limits the speed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternions.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Battle/Projectiles/ProjectileMovement.h"
#include "game/Battle/Projectiles/Trajectory/BoomerangTrajectoryBehaviour.h"
#include "game/Battle/Projectiles/Trajectory/SinusoidalTrajectoryBehaviour.h"
#include "game/Battle/Projectiles/Trajectory/SpiralTrajectoryBehaviour.h"
#include "game/Battle/Projectiles/Trajectory/StraightTrajectoryBehaviour.h"
#include "game/Data/Trajectory/TrajectoryData.h"
#include "tests/support/HeadlessWorld.h"

using namespace game;

namespace {

struct TrajectoryTests : testing::Test {
    // Members are initialized in the order of declaration, so the world exists before the object
    // is created and the object before its transform is taken.
    testing_support::HeadlessWorld world;
    engine::SceneObject& object = engine::SceneObject::Create("Bullet");
    engine::Transform& body = object.GetTransform();

    // The identity rotation makes the body face along +z, which is why the expected positions
    // below advance in z.
    void Place(const engine::Vector3& position) {
        body.SetPositionAndRotation(position, engine::Quaternion(1, 0, 0, 0));
    }
    // One fixed step of the flight: the look-ahead, then the move.
    engine::Vector3 Step(TrajectoryBehaviour& trajectory, float step) {
        engine::Vector3 future;
        // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value.
        // The look-ahead also turns the body, so it is more than a query and is made once per
        // move.
        EXPECT_TRUE(trajectory.TryGetFuturePositionAndRotateBody(step, future));
        trajectory.DoMoveStep(step, future);
        return body.Position();
    }
};

void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

}  // namespace

TEST_F(TrajectoryTests, AStraightPathGoesAheadAndIsHeldAtTheLowestHeight) {
    Place({1, 0.1f, 0});
    StraightTrajectoryBehaviour straight(body, nullptr, EquipType::MainWeapon);
    // The start height of 0.1 is below the lowest height, so the body is lifted to 0.3 while it
    // moves 0.5 ahead.
    ExpectNear(Step(straight, 0.5f), {1, 0.3f, 0.5f});
    // The centre line stays at the start height; only the body is lifted.
    ExpectNear(straight.Center(), {1, 0.1f, 0.5f});
}

TEST_F(TrajectoryTests, AStraightPathWithTheHeightLockKeepsTheLockedHeight) {
    Place({0, 2, 0});
    StraightTrajectoryBehaviour straight(body, nullptr, EquipType::MainWeapon);
    straight.FreezeY(true);
    // The path points 45 degrees down. A step of length √2 along it would go 1 down and 1 ahead;
    // the lock cancels the descent and leaves z 1.
    straight.SetCenterRotation(engine::LookRotation({0, -1, 1}));
    const engine::Vector3 after = Step(straight, std::sqrt(2.0f));
    ExpectNear(after, {0, 2, 1});
}

TEST_F(TrajectoryTests, ASinusoidalPathWeavesByTheSineOfItsFlightTime) {
    Place({0, 1, 0});
    SinusoidalTrajectoryData data;
    data.Amplitude = 2;
    data.Frequency = 50;
    SinusoidalTrajectoryBehaviour sine(body, data, nullptr, EquipType::MainWeapon);
    // At time 0 no offset; after one fixed step of 0.02 s the offset is 2 sin(1) to the left.
    ExpectNear(Step(sine, 1), {0, 1, 1});
    // The angle is frequency × time = 50 × 0.02 = 1 radian, so x is about -1.68. The time advances
    // after a step has been computed, which is why the first step had no offset.
    ExpectNear(Step(sine, 1), {-2 * std::sin(1.0f), 1, 2});
}

TEST_F(TrajectoryTests, ASinusoidalPathWithoutAmplitudeIsStraight) {
    Place({0, 1, 0});
    SinusoidalTrajectoryData data;
    // The amplitude is left at its default. The frequency is set so that the straight line comes
    // from the missing amplitude and not from a missing wave.
    data.Frequency = 50;
    SinusoidalTrajectoryBehaviour sine(body, data, nullptr, EquipType::MainWeapon);
    for (int i = 0; i < 5; ++i) Step(sine, 1);
    ExpectNear(body.Position(), {0, 1, 5});
}

TEST_F(TrajectoryTests, AVerticalSpiralWithoutAStartingRadiusGrowsFromTheBodysPosition) {
    Place({3, 1, 3});
    SpiralTrajectoryData data;
    data.Orientation = Orientation::Vertical;
    data.RadiusIncreaseDelta = 0.1f;
    SpiralTrajectoryBehaviour spiral(nullptr, body, data, nullptr, EquipType::MainWeapon);
    EXPECT_EQ(spiral.Radius(), 0);
    // A quarter turn from -90 degrees: cos 0 = 1, mirrored to the left at radius 0.1.
    ExpectNear(Step(spiral, engine::kPi / 2), {2.9f, 1, 3});
    EXPECT_NEAR(spiral.Radius(), 0.1f, 1e-6f);
    // Another quarter: sin 90 = 1 ahead, at radius 0.2.
    ExpectNear(Step(spiral, engine::kPi / 2), {3, 1, 3.2f});
}

TEST_F(TrajectoryTests, ASpiralWithTheRadiusLimitEndsInTheStepThatReachesIt) {
    Place({0, 1, 0});
    SpiralTrajectoryData data;
    data.Orientation = Orientation::Vertical;
    data.RadiusIncreaseDelta = 0.1f;
    data.MaxRadius = 0.25f;
    data.ShouldHaveRadiusLimit = true;
    data.EndTrajectoryWhenMaxRadiusReached = true;
    SpiralTrajectoryBehaviour spiral(nullptr, body, data, nullptr, EquipType::MainWeapon);
    int endedAt = 0;
    int step = 0;
    // The callback captures step by reference and so records the step during which it is called.
    // The loop then stops, because endedAt is no longer 0.
    spiral.OnTrajectoryEnded = [&] { endedAt = step; };
    for (step = 1; step <= 4 && endedAt == 0; ++step) Step(spiral, 0.1f);
    // The radius goes 0.1, 0.2 and then to 0.3, which is cut to the limit of 0.25: the third step
    // ends the path.
    EXPECT_EQ(endedAt, 3);
    EXPECT_FLOAT_EQ(spiral.Radius(), 0.25f);
}

TEST_F(TrajectoryTests, ASpiralWithoutAMaximumRadiusNeverEndsByRadius) {
    Place({0, 1, 0});
    SpiralTrajectoryData data;
    data.RadiusIncreaseDelta = 0.1f;
    // The flag to end at the maximum is set without a limit. Fifty steps of growth must not
    // trigger it.
    data.EndTrajectoryWhenMaxRadiusReached = true;
    SpiralTrajectoryBehaviour spiral(nullptr, body, data, nullptr, EquipType::MainWeapon);
    bool ended = false;
    spiral.OnTrajectoryEnded = [&] { ended = true; };
    for (int i = 0; i < 50; ++i) Step(spiral, 0.1f);
    EXPECT_FALSE(ended);
}

TEST_F(TrajectoryTests, ABoomerangAtRotationSpeedOneEndsAfter314FixedSteps) {
    // The count of steps below depends on this step length, so the test stops here if it differs.
    ASSERT_NEAR(engine::Time::FixedDeltaTime(), 0.02, 1e-9);
    Place({0, 1, 0});
    BoomerangTrajectoryData data;
    data.Radius = 2;
    data.RotationSpeed = 1;
    BoomerangTrajectoryBehaviour boomerang(body, data, nullptr, EquipType::MainWeapon);
    // It starts one radius behind the centre, at its own position.
    ExpectNear(boomerang.Center(), {0, 1, 2});
    int steps = 0;
    engine::Vector3 future;
    // The step passed is 0, yet the boomerang advances: its progress comes from the fixed time
    // step. The bound of 1000 keeps a path that never ends from hanging the test.
    while (boomerang.TryGetFuturePositionAndRotateBody(0, future) && steps < 1000) {
        boomerang.DoMoveStep(0, future);
        ++steps;
    }
    // A full turn is 2π, about 6.283 radians. At 0.02 radians per step that is 314.16, so 314
    // whole steps fit. The call that then refuses leaves the position at zero.
    EXPECT_EQ(steps, 314);
    ExpectNear(future, {0, 0, 0});
}

TEST_F(TrajectoryTests, AMovementClampsSpeedToItsMaximumAndRefusesUnknownKinds) {
    Place({0, 1, 0});
    ProjectileMovement movement;
    // Without trajectory data the movement still gets a path and can fly. The requested speed of
    // 20 is cut to the maximum of 14.
    movement.Init(nullptr, nullptr, body, 100, 10, 20, 14, 0, nullptr, EquipType::MainWeapon);
    ASSERT_TRUE(movement.CanMoveForward());
    EXPECT_FLOAT_EQ(movement.Speed(), 14);

    // A kind of data derived from the common base that the movement has no trajectory for. The
    // error names the asset, so the faulty data can be found.
    class OtherTrajectory final : public TrajectoryData {};
    OtherTrajectory other;
    other.SetAssetName("Zigzag");
    try {
        movement.Init(&other, nullptr, body, 100, 10, 20, 14, 0, nullptr, EquipType::MainWeapon);
        FAIL() << "no error";
    } catch (const engine::ArgumentOutOfRangeException& e) {
        EXPECT_STREQ(e.what(), "Try use unknown attack direction data Zigzag");
    }
}

TEST_F(TrajectoryTests, AMovementReturningToItsOwnerHasTheWayBackLeftAndFliesStraightAtMaximumSpeed) {
    engine::SceneObject& owner = engine::SceneObject::Create("Owner");
    owner.GetTransform().SetPosition({0, 1, -10});
    Place({0, 1, 0});
    SpiralTrajectoryData spiral;
    spiral.RadiusIncreaseDelta = 0.1f;
    ProjectileMovement movement;
    movement.Init(&spiral, &owner.GetTransform(), body, 5, 10, 3, 9, 0, nullptr, EquipType::MainWeapon);
    movement.ReturnToOwner();
    // The distance left is the gap to the owner, from z 0 to z -10. It replaces the distance set
    // by Init.
    EXPECT_FLOAT_EQ(movement.Distance, 10);
    EXPECT_FLOAT_EQ(movement.Speed(), 9);
    // The movement began with spiral data, so a straight trajectory here shows that the return
    // swaps the path.
    EXPECT_NE(dynamic_cast<StraightTrajectoryBehaviour*>(movement.Trajectory()), nullptr);
    ASSERT_TRUE(movement.CanMoveForward());
    movement.TryMoveForward();
    // One fixed step at the maximum speed covers 9 × 0.02 = 0.18, now along -z, towards the owner.
    ExpectNear(body.Position(), {0, 1, -9 * 0.02f});
}
