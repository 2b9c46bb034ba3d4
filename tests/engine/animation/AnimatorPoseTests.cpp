#include <gtest/gtest.h>

#include "engine/animation/TransformTrack.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/Transform.h"
#include "tests/engine/animation/AnimationTestSupport.h"
#include "tests/support/AllocationCounter.h"

using namespace engine;

namespace {

// A walker: the animated object with its part "Body" resting at (0, 1, 0).
class AnimatorPoseTests : public animation_tests::AnimationFixture {
protected:
    AnimatorPoseTests() : animator(MakeAnimated("Walker")), body(SceneObject::Create("Body")) {
        body.GetTransform().SetParent(&animator.GetTransform(), false);
        body.GetTransform().SetLocalPosition({0, 1, 0});
    }

    Vector3 BodyPosition() const { return body.GetTransform().LocalPosition(); }
    float BodyPitch() const {
        const float x = body.GetTransform().LocalEulerAngles().x;
        return x > 180 ? x - 360 : x;
    }

    Animator& animator;
    SceneObject& body;
};

TEST(TransformTrackTests, SamplesHoldTheEndsAndFollowTheirInterpolation) {
    const std::vector<TransformKey> keys{{1, {0, 0, 0}}, {0, {4, 0, 0}}, {2, {0, 8, 0}}};
    struct Case {
        TrackInterpolation interpolation;
        float time;
        Vector3 expected;
    };
    const Case cases[] = {
        {TrackInterpolation::Linear, -1, {4, 0, 0}},  // before the first key (keys are sorted)
        {TrackInterpolation::Linear, 0.25f, {3, 0, 0}},
        {TrackInterpolation::Linear, 1.5f, {0, 4, 0}},
        {TrackInterpolation::Linear, 5, {0, 8, 0}},  // after the last
        {TrackInterpolation::Smooth, 0.25f, {4 - 4 * 0.15625f, 0, 0}},
        {TrackInterpolation::Smooth, 1.5f, {0, 4, 0}},  // the middle of a segment is the same
        {TrackInterpolation::Step, 1.99f, {0, 0, 0}},
        {TrackInterpolation::Step, 2, {0, 8, 0}},
    };
    for (const Case& c : cases) {
        const TransformTrack track("Body", TransformProperty::Position, keys, c.interpolation);
        const Vector3 value = track.Sample(c.time);
        EXPECT_NEAR(value.x, c.expected.x, 1e-5f) << c.time;
        EXPECT_NEAR(value.y, c.expected.y, 1e-5f) << c.time;
    }
}

TEST(TransformTrackTests, AClipRefusesATrackWithoutKeys) {
    EXPECT_THROW(AnimationClip("Empty", 1, false, {}, {TransformTrack("Body", TransformProperty::Scale, {})}),
                 ArgumentException);
}

TEST_F(AnimatorPoseTests, AWalkMovesItsPartThroughTheKeysLoopAfterLoop) {
    animator.Advance(0);
    EXPECT_EQ(BodyPosition(), Vector3(0, 1, 0)) << "idle moves nothing";
    // The keys are the part's own values, not offsets from its rest.
    animator.SetBool("move", true);
    animator.Advance(0.125);
    EXPECT_NEAR(BodyPosition().y, 0.1f, 1e-5f);
    // Two loops and an eighth later: the same place of the loop.
    animator.Advance(1.0);
    EXPECT_NEAR(BodyPosition().y, 0.1f, 1e-5f);
    animator.Advance(0.125);
    EXPECT_NEAR(BodyPosition().y, 0.2f, 1e-5f);
}

TEST_F(AnimatorPoseTests, APartTheNextStateLeavesAloneGoesBackToRest) {
    animator.SetBool("move", true);
    animator.Advance(0.25);
    ASSERT_NEAR(BodyPosition().y, 0.2f, 1e-5f);
    animator.SetBool("move", false);
    animator.Advance(0.1);
    EXPECT_EQ(BodyPosition(), Vector3(0, 1, 0));
    EXPECT_EQ(animator.GetTransform().LocalScale(), Vector3(1)) << "the object itself was never moved";
}

TEST_F(AnimatorPoseTests, ATransitionBlendsFromTheOldClipIntoTheNew) {
    animator.SetBool("move", true);
    animator.Advance(0.25);
    animator.SetTrigger("hit");
    // Half way through the 0.2 s transition: the walk at 0.35 s (y 0.12) and the hit at 0.1 s (its
    // position at rest, pitch -10, the object's scale 0.5 as a step from the start), half and half.
    animator.Advance(0.1);
    ASSERT_TRUE(animator.IsInTransition(0));
    EXPECT_NEAR(BodyPosition().y, (0.12f + 1) / 2, 1e-4f);
    EXPECT_NEAR(BodyPitch(), -5, 1e-3f);
    EXPECT_NEAR(animator.GetTransform().LocalScale().y, 0.75f, 1e-5f);
    // The hit alone once the transition is over, then the walk again, and its parts go back.
    animator.Advance(0.25);
    EXPECT_EQ(BodyPosition(), Vector3(0, 1, 0));
    EXPECT_NEAR(BodyPitch(), -35, 1e-3f);
    EXPECT_NEAR(animator.GetTransform().LocalScale().y, 0.5f, 1e-5f);
    animator.Advance(0.1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_NEAR(BodyPitch(), 0, 1e-3f);
    EXPECT_EQ(animator.GetTransform().LocalScale(), Vector3(1));
}

TEST_F(AnimatorPoseTests, ANewControllerPutsThePartsBackToRestFirst) {
    animator.SetBool("move", true);
    animator.Advance(0.25);
    animator.SetRuntimeAnimatorController(Assets().LoadController("Enemy"));
    EXPECT_EQ(BodyPosition(), Vector3(0, 1, 0));
}

// A pooled body comes back through a rebind: its animator binds the same clips again into the storage
// it kept, taking nothing from the heap, and still moves its part.
TEST_F(AnimatorPoseTests, BindingTheClipsAgainAfterARebindTakesNothingFromTheHeap) {
    animator.SetBool("move", true);
    animator.Advance(0.25);
    animator.SetTrigger("hit");
    animator.Advance(0.1);
    animator.Rebind();
    testing_support::AllocationCounter allocations;
    animator.SetBool("move", true);
    animator.Advance(0.25);
    animator.SetTrigger("hit");
    animator.Advance(0.1);
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_NEAR(BodyPitch(), -5, 1e-3f);
}

}  // namespace
