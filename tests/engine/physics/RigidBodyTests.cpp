#include <gtest/gtest.h>

#include <array>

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
