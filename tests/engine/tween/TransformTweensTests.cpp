/*
 * Runs transform and rect-transform tweens for a fixed number of frames and compares the
 * properties they wrote with values worked out by hand. With linear easing a frame count turns
 * straight into a fraction: 15 frames of a 0.5 s tween are its halfway point. The suite adds one
 * shared target transform to the tween fixture, and tests that need another target create their
 * own object. The last tests look around the tween itself, at a target destroyed inside a sequence
 * and at the heap use of making a sequence.
 */
#include <gtest/gtest.h>

#include "engine/async/detail/FramePool.h"
#include "engine/math/Quaternions.h"
#include "engine/random/Random.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "tests/engine/math/MathTestSupport.h"
#include "tests/engine/tween/TweenTestSupport.h"
#include "tests/support/AllocationCounter.h"

using namespace engine;
using math_tests::ExpectNear;
using tween_tests::ExpectNear;

class TransformTweensTests : public tween_tests::TweenFixture {
protected:
    // The base fixture holds the headless world and is constructed before this initializer runs,
    // so the scene that Create needs is already there.
    Transform& transform = SceneObject::Create("Target").GetTransform();
};

TEST_F(TransformTweensTests, ScaleMoveAndAnchorTweensWriteTheirProperty) {
    transform.SetLocalPosition({1, 2, 3});
    RectTransform& rect = SceneObject::Create("Panel").AddRectTransform();
    rect.SetAnchoredPosition({10, 20});
    TweenScale(transform, 2.0f, 0.5f).SetEase(Ease::Linear);
    TweenLocalMoveY(transform, 12, 0.5f).SetEase(Ease::Linear);
    TweenAnchorPosX(rect, 30, 0.5f).SetEase(Ease::Linear);
    TweenSizeDelta(rect, {300, 50}, 0.5f).SetEase(Ease::Linear);
    // Halfway: scale 1 to 2 gives 1.5, y 2 to 12 gives 7 and anchored x 10 to 30 gives 20. The
    // size starts at 100 × 100, so it passes (200, 75) on its way to (300, 50).
    Frames(15);
    ExpectNear(transform.LocalScale(), {1.5f, 1.5f, 1.5f});
    ExpectNear(transform.LocalPosition(), {1, 7, 3});
    ExpectNear(rect.AnchoredPosition(), {20, 20});
    ExpectNear(rect.SizeDelta(), {200, 75});
    Frames(15);
    ExpectNear(transform.LocalScale(), {2, 2, 2});
    ExpectNear(transform.LocalPosition(), {1, 12, 3});
    ExpectNear(rect.AnchoredPosition(), {30, 20});
}

TEST_F(TransformTweensTests, TweensAreTaggedWithTheirTransform) {
    TweenScale(transform, 2.0f, 1);
    TweenLocalMove(transform, {5, 0, 0}, 1);
    EXPECT_TRUE(TweenSystem::Current().IsTweening(&transform));
    Frames(3);
    // No target was set by hand; both tweens are found by the transform's address, and the result
    // counts them.
    EXPECT_EQ(TweenSystem::Current().Kill(&transform), 2);
    const Vector3 scale = transform.LocalScale();
    Frames(3);
    ExpectNear(transform.LocalScale(), scale);
}

TEST_F(TransformTweensTests, RotationsTakeTheShortWayOrTurnBeyond360) {
    Transform& spinner = SceneObject::Create("Spinner").GetTransform();
    // Relative to 0 this is a full turn, so halfway stands at 180. By the shorter way a turn of
    // 360 would not move at all.
    TweenLocalRotate(spinner, {0, 0, 360}, 1, RotateMode::FastBeyond360).SetRelative().SetEase(Ease::Linear);
    TweenLocalRotate(transform, {0, 0, 270}, 1).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(spinner.LocalEulerAngles().z, 180, 1e-2);
    EXPECT_NEAR(transform.LocalEulerAngles().z, 315, 1e-2);  // -45: the short way to -90
    Frames(30);
    // Measured as an angle between rotations, since 0 and 360 degrees are the same rotation but
    // read differently as Euler angles.
    EXPECT_NEAR(Angle(spinner.LocalRotation(), IdentityRotation()), 0, 1e-2);
    EXPECT_NEAR(transform.LocalEulerAngles().z, 270, 1e-2);
}

TEST_F(TransformTweensTests, PunchesSwingAboutTheStartAndComeBack) {
    Transform& stiff = SceneObject::Create("Stiff").GetTransform();
    TweenPunchScale(transform, {0.5f, 0.5f, 0.5f}, 1, 10, 1).SetEase(Ease::Linear);
    TweenPunchScale(stiff, {0.5f, 0.5f, 0.5f}, 1, 4, 0).SetEase(Ease::Linear);
    float highest = 0;
    float lowest = 2;
    float stiffLowest = 2;
    // Stops one frame short of the 60 that the punch lasts, so the extremes come from the swing
    // alone and the return to the start is checked on its own afterwards.
    for (int i = 0; i < 59; ++i) {
        Frames(1);
        highest = std::max(highest, transform.LocalScale().x);
        lowest = std::min(lowest, transform.LocalScale().x);
        stiffLowest = std::min(stiffLowest, stiff.LocalScale().x);
    }
    // The full punch would reach 1 + 0.5; the bound is a little lower because the scale is sampled
    // once a frame and can miss the peak.
    EXPECT_GT(highest, 1.45f);
    EXPECT_LT(lowest, 0.7f);
    EXPECT_GE(stiffLowest, 1.0f);  // no elasticity: never past the start
    Frames(1);
    ExpectNear(transform.LocalScale(), {1, 1, 1});
    ExpectNear(stiff.LocalScale(), {1, 1, 1});
}

TEST_F(TransformTweensTests, ShakesStayWithinTheirStrengthRepeatForASeedAndEndWhereTheyBegan) {
    RectTransform& rect = SceneObject::Create("Panel").AddRectTransform();
    rect.SetAnchoredPosition({100, 50});
    auto shakePath = [&] {
        // Seeding again on each call gives both runs the same random numbers. The two shakes must
        // also be made in the same order each time, as they may share the generator.
        Random::InitState(7);
        TweenShakeAnchorPos(rect, 0.5f, {6, 6}, 10, 90, false, true);
        TweenShakeRotation(transform, 0.5f, {0, 0, 5}, 10, 90, true);
        std::vector<Vector2> path;
        bool flat = true;
        for (int i = 0; i < 29; ++i) {
            Frames(1);
            path.push_back(rect.AnchoredPosition());
            const Vector3 euler = transform.LocalEulerAngles();
            // The strength is on z alone, so a turn about x or y would mean the shake leaked into
            // another axis.
            flat = flat && std::abs(euler.x) < 1e-3f && std::abs(euler.y) < 1e-3f;
            // Strength 6 on both axes allows an offset as long as the diagonal, 6 × √2 = 8.49.
            EXPECT_LE(glm::length(rect.AnchoredPosition() - Vector2(100, 50)),
                      6.0f * std::sqrt(2.0f) + 1e-3f);
        }
        Frames(1);
        ExpectNear(rect.AnchoredPosition(), {100, 50});
        EXPECT_NEAR(Angle(transform.LocalRotation(), IdentityRotation()), 0, 1e-3);
        EXPECT_TRUE(flat);
        return path;
    };
    const auto first = shakePath();
    const auto second = shakePath();
    EXPECT_EQ(first, second);
    // Two paths that never moved would also be equal, so the fourth frame has to be clearly away
    // from the start.
    EXPECT_GT(glm::length(first[3] - Vector2(100, 50)), 1.0f);
}

TEST_F(TransformTweensTests, JumpsHopOnTheWayToTheirEnd) {
    Transform& twice = SceneObject::Create("Twice").GetTransform();
    TweenLocalJump(transform, {10, 0, 0}, 2, 1, 1).SetEase(Ease::Linear);
    TweenLocalJump(twice, {10, 0, 0}, 2, 2, 1).SetEase(Ease::Linear);
    // Two hops in 1 s last 30 frames each, so the second object is at its first peak after 15
    // frames and back on the ground after 30, when the single hop reaches its own peak at x 5.
    Frames(15);
    EXPECT_NEAR(twice.LocalPosition().y, 2, 1e-3);
    Frames(15);
    ExpectNear(transform.LocalPosition(), {5, 2, 0});
    EXPECT_NEAR(twice.LocalPosition().y, 0, 1e-3);
    Frames(30);
    ExpectNear(transform.LocalPosition(), {10, 0, 0});
}

TEST_F(TransformTweensTests, ADestroyedTargetKillsItsTweenButNotTheSequenceAroundIt) {
    Transform& doomed = SceneObject::Create("Doomed").GetTransform();
    Tween alone = TweenScale(doomed, 3.0f, 1);
    Sequence sequence = Sequence::Create();
    sequence.Append(TweenScale(SceneObject::Create("Also doomed").GetTransform(), 2.0f, 0.25f))
        .Join(TweenLocalMoveX(transform, 4, 0.5f).SetEase(Ease::Linear));
    Frames(3);
    DestroyImmediate(doomed.GetObject());
    DestroyImmediate(*SceneSystem::Current().FindObject("Also doomed"));
    Frames(1);
    EXPECT_FALSE(alone.IsActive());
    EXPECT_TRUE(sequence.IsPlaying());
    // With the 4 frames before, this passes the 30 frames of the joined move, which must still
    // finish although the appended tween lost its target.
    Frames(30);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_NEAR(transform.LocalPosition().x, 4, 1e-4);
}

// A floating number's animation, made again each time the last one has ended, takes nothing from the
// heap once the first round has filled the free lists (sanitizer builds use the heap throughout).
TEST_F(TransformTweensTests, AMoveAndScaleSequenceMadeAgainAfterTheLastEndedAllocatesNothing) {
    // The local handle goes out of scope at the end of the round while the sequence plays on, so
    // dropping a handle does not stop it.
    auto round = [this] {
        Sequence sequence = Sequence::Create(&transform);
        sequence.Append(TweenMove(transform, {0, 2, 0}, 0.1f)).Join(TweenScale(transform, 1.5f, 0.1f));
    };
    round();
    // Ten frames outlast the 0.1 s sequence, which needs six, so its memory can be reused by the
    // next round.
    Frames(10);
    round();
    Frames(10);
    testing_support::AllocationCounter allocations;
    round();
    // Read before the frames and the checks below, so that the number covers just the making of
    // the sequence.
    const std::uint64_t made = allocations.Count();
    Frames(10);
    ExpectNear(transform.Position(), {0, 2, 0});
    if (detail::FramePoolEnabled()) {
        EXPECT_EQ(made, 0u);
    }
}
