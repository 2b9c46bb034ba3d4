#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/math/Quaternions.h"
#include "engine/physics/RigidBody.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;
using math_tests::ExpectNear;

namespace physics_tests {

class FixedStepCounter : public Component {
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

}  // namespace physics_tests

class RigidBodyTests : public physics_tests::PhysicsFixture {
protected:
    RigidBodyTests() : counter(Object(Vector3(0.0f)).AddComponent<physics_tests::FixedStepCounter>()) {}
    physics_tests::FixedStepCounter& counter;
};

TEST_F(RigidBodyTests, ABodyThatIsNotKinematicMovesByItsVelocitiesEachFixedStep) {
    SceneObject& object = Object({1, 0, 0});
    auto& body = object.AddComponent<RigidBody>();
    body.SetVelocity({2, 0, -1});
    body.SetAngularVelocity({0, kPi, 0});  // half a turn per second about up
    world.Loop().RunFrame(0.1);
    const float seconds = float(counter.steps) * 0.02f;
    ASSERT_GT(counter.steps, 0);
    ExpectNear(body.Position(), Vector3(1, 0, 0) + Vector3(2, 0, -1) * seconds);
    EXPECT_NEAR(Angle(body.Rotation(), Euler(0, 180.0f * seconds, 0)), 0.0f, 0.05f);

    // Its collider on a child goes along.
    SceneObject& child = Object(Vector3(0.0f));
    child.GetTransform().SetParent(&object.GetTransform(), false);
    auto& sphere = child.AddComponent<SphereCollider>();
    EXPECT_EQ(sphere.AttachedRigidBody(), &body);
    body.SetAngularVelocity(Vector3(0.0f));
    world.Loop().RunFrame(0.02);
    std::array<Collider*, 2> found{};
    EXPECT_EQ(Physics().OverlapSphereNonAlloc(body.Position(), 0.1f, found), 1);
    EXPECT_EQ(found[0], &sphere);
}

TEST_F(RigidBodyTests, AKinematicBodyKeepsItsVelocityButMovesOnlyWithItsObject) {
    auto& body = Object({1, 2, 3}).AddComponent<RigidBody>();
    body.SetKinematic(true);
    body.SetVelocity({5, 0, 0});
    world.Frames(10);
    ExpectNear(body.Position(), {1, 2, 3});
    ExpectNear(body.Velocity(), {5, 0, 0});
    body.SetPosition({4, 0, 0});
    body.SetRotation(Euler(0, 90, 0));
    body.SetCenterOfMass({0, 0, 1});
    ExpectNear(body.GetTransform().Position(), {4, 0, 0});
    ExpectNear(body.WorldCenterOfMass(), {5, 0, 0});
}

TEST_F(RigidBodyTests, NothingMovesWhileTheTimeScaleIsZero) {
    auto& body = Object(Vector3(0.0f)).AddComponent<RigidBody>();
    body.SetVelocity({1, 0, 0});
    world.Loop().SetTimeScale(0);
    world.Frames(10);
    ExpectNear(body.Position(), Vector3(0.0f));
    EXPECT_EQ(counter.steps, 0);
}

// Replayed battles need the same positions on every architecture: a step adds the rounded product of
// velocity and step time, never a fused multiply-add. The expected bits are worked out in exact
// rational arithmetic with each product and sum rounded to the nearest float on its own; fused, each
// component would end one bit away (0x3feb4395, 0xbf1d2f1b, 0xc04ae147).
TEST_F(RigidBodyTests, AFixedStepAddsTheRoundedDistanceCoveredToThePosition) {
    const Vector3 start(2.0f, -0.5f, -3.3f);
    const Vector3 velocity(-8.1f, -5.7f, 6.5f);
    auto& body = Object(start).AddComponent<RigidBody>();
    body.SetVelocity(velocity);
    world.Loop().RunFrame(0.02);
    ASSERT_EQ(counter.steps, 1);
    const Vector3 p = body.Position();
    EXPECT_EQ(std::bit_cast<std::uint32_t>(p.x), 0x3feb4396u) << p.x;  // 1.83800006
    EXPECT_EQ(std::bit_cast<std::uint32_t>(p.y), 0xbf1d2f1au) << p.y;  // -0.613999963
    EXPECT_EQ(std::bit_cast<std::uint32_t>(p.z), 0xc04ae148u) << p.z;  // -3.17000008
    for (int i = 0; i < 3; ++i) EXPECT_NE(std::fma(velocity[i], 0.02f, start[i]), p[i]) << i;
}
