/*
 * Exercises the feedback player, camera shaker, follow target, trail and beam components on
 * objects in a headless world. The tests attach a component, set it up, let time pass and compare
 * transforms or recorded points with values worked out by hand. Time moves either through the
 * world's frames, which also run the other components, or through the player's own Advance, which
 * gives exact control of the elapsed time.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/vfx/BeamVisual.h"
#include "engine/vfx/CameraShaker.h"
#include "engine/vfx/FeedbackPlayer.h"
#include "engine/vfx/FollowTarget.h"
#include "engine/vfx/TrailRenderer.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;

namespace vfx_tests {

// The world is a member, so it is built before the constructor body silences the console and torn
// down after the destructor body has turned it on again. The console switch is static, which is
// why the destructor must restore it for the tests that follow.
class FeedbackFixture : public testing::Test {
protected:
    FeedbackFixture() { Log::SetConsoleEnabled(false); }
    ~FeedbackFixture() override { Log::SetConsoleEnabled(true); }
    testing_support::HeadlessWorld world;
};

}  // namespace vfx_tests

using vfx_tests::FeedbackFixture;

TEST_F(FeedbackFixture, PunchSpringsTheTargetAndPutsItBack) {
    SceneObject& button = SceneObject::Create("Weapon");
    // A resting scale other than 1 shows that the punch is added to the scale and that the end
    // restores this object's own value.
    button.GetTransform().SetLocalScale({2, 2, 2});
    auto& player = button.AddComponent<FeedbackPlayer>();
    Feedback punch;
    punch.kind = FeedbackKind::PunchScale;
    punch.duration = 0.5f;
    punch.amount = Vector3(1.0f);
    punch.frequency = 2;
    player.Feedbacks().push_back(punch);
    player.PlayFeedbacks();
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NEAR(button.GetTransform().LocalScale().x, 3, 1e-4) << "the full amount at the start";
    // With 2 swings a second, 0.25 s is half a swing. Half of the 0.5 s duration is gone, so the
    // strength is 0.5 and x is 2 - 1 * 0.5 = 1.5.
    player.Advance(0.25f);  // half way, half a swing: cos(pi) at half strength
    EXPECT_NEAR(button.GetTransform().LocalScale().x, 2 - 0.5f, 1e-4);
    // The total is now 0.55 s, past the duration. The scale is compared exactly because the end
    // writes the resting value back, where a decayed swing would only come close.
    player.Advance(0.3f);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(button.GetTransform().LocalScale(), Vector3(2, 2, 2));

    player.PlayFeedbacks();
    player.StopFeedbacks();
    EXPECT_EQ(button.GetTransform().LocalScale(), Vector3(2, 2, 2)) << "stopping puts it back at once";
}

TEST_F(FeedbackFixture, CameraShakeMovesEveryShakerAndEndsAtRest) {
    SceneObject& camera = SceneObject::Create("Camera");
    camera.GetTransform().SetLocalPosition({0, 10, -5});
    // The shaker and the player sit on unrelated objects and nothing here connects them, so
    // playing the feedback has to find the shaker by itself.
    auto& shaker = camera.AddComponent<CameraShaker>();
    SceneObject& weapon = SceneObject::Create("Weapon");
    auto& player = weapon.AddComponent<FeedbackPlayer>();
    Feedback shake;
    shake.kind = FeedbackKind::CameraShake;
    shake.duration = 0.2f;
    shake.amount = Vector3(0.5f);
    shake.frequency = 30;
    player.Feedbacks().push_back(shake);
    player.PlayFeedbacks();
    EXPECT_TRUE(shaker.IsShaking());
    world.Frames(2);
    const Vector3 moved = camera.GetTransform().LocalPosition();
    EXPECT_GT(glm::length(moved - Vector3(0, 10, -5)), 0.0f);
    // The shift may reach 0.5 * 1.5 = 0.75 units from rest. The check above needs it to be more
    // than zero, so a shaker that stands still fails too.
    EXPECT_LE(glm::length(moved - Vector3(0, 10, -5)), 0.5f * 1.5f);
    // Longer than the whole 0.2 s shake, so the camera must be back at exactly its resting
    // position.
    world.Seconds(0.3);
    EXPECT_FALSE(shaker.IsShaking());
    EXPECT_EQ(camera.GetTransform().LocalPosition(), Vector3(0, 10, -5));
}

TEST_F(FeedbackFixture, FollowTargetKeepsTheOffsetAfterTheFramesUpdates) {
    SceneObject& unit = SceneObject::Create("Unit");
    SceneObject& label = SceneObject::Create("Label");
    auto& follow = label.AddComponent<FollowTarget>();
    follow.SetTarget(&unit.GetTransform());
    follow.SetOffset({0, 2, 0});
    // The unit moves before the frame runs, and the label has to match within that same frame: (5,
    // 0, 1) plus the offset (0, 2, 0) is (5, 2, 1).
    unit.GetTransform().SetPosition({5, 0, 1});
    world.Frames(1);
    EXPECT_EQ(label.GetTransform().Position(), Vector3(5, 2, 1));
    // With interpolation one frame covers part of the way, so x lies strictly between the old 5
    // and the new 15.
    follow.SetInterpolate(true);
    unit.GetTransform().SetPosition({15, 0, 1});
    world.Frames(1);
    const float x = label.GetTransform().Position().x;
    EXPECT_GT(x, 5);
    EXPECT_LT(x, 15);
    const Vector3 before = label.GetTransform().Position();
    // The reference to the unit must not be used after this. The follower has to drop its target
    // by itself and leave the label where it was.
    DestroyImmediate(unit);
    world.Frames(1);
    EXPECT_EQ(follow.Target(), nullptr);
    EXPECT_EQ(label.GetTransform().Position(), before) << "without a target it stays";
}

TEST_F(FeedbackFixture, TrailRecordsMovementAndClears) {
    SceneObject& bullet = SceneObject::Create("Bullet");
    auto& trail = bullet.AddComponent<TrailRenderer>();
    trail.SetTrailTime(0.1f);
    // One point is recorded per frame in which the object moved, the oldest at index 0. These
    // frames and the still one below must together stay under the 0.1 s trail time, or the first
    // point would already be gone.
    for (int i = 0; i < 3; ++i) {
        bullet.GetTransform().SetPosition({static_cast<float>(i), 0, 0});
        world.Frames(1);
    }
    EXPECT_EQ(trail.PositionCount(), 3);
    EXPECT_EQ(trail.GetPosition(0), Vector3(0, 0, 0));
    world.Frames(1);
    EXPECT_EQ(trail.PositionCount(), 3) << "standing still adds nothing";
    world.Seconds(0.2);
    EXPECT_EQ(trail.PositionCount(), 0) << "old points fade";
    bullet.GetTransform().SetPosition({9, 0, 0});
    world.Frames(1);
    // The count is read with no frame in between, so Clear has to empty the trail at once and
    // cannot leave it to the next update.
    trail.Clear();
    EXPECT_EQ(trail.PositionCount(), 0);
}

TEST_F(FeedbackFixture, BeamRunsAlongItsObjectsForwardForItsLength) {
    SceneObject& muzzle = SceneObject::Create("Muzzle");
    muzzle.GetTransform().SetPosition({1, 0, 0});
    // A yaw of 90 degrees turns the forward axis from +Z to +X, so a beam of 3.5 from x = 1 ends
    // at x = 4.5 with z still 0.
    muzzle.GetTransform().SetEulerAngles({0, 90, 0});
    auto& beam = muzzle.AddComponent<BeamVisual>();
    beam.SetBeamLength(3.5f);
    const Vector3 end = beam.EndPoint();
    EXPECT_NEAR(end.x, 4.5f, 1e-5);
    EXPECT_NEAR(end.z, 0, 1e-5);
    // A negative length is stored as 0.
    beam.SetBeamLength(-1);
    EXPECT_EQ(beam.BeamLength(), 0);
}
