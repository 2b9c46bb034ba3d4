/*
 * Drives the UI animation components in a headless world, whose time moves when a test asks for
 * frames or seconds, and compares scale, alpha, position and icons at chosen moments. Several
 * tests build their object inactive, fill in the component's fields and then activate it, because
 * activation starts the animation and the fields have to be in place by then. Frames last about
 * 1/60 s, so limits around a duration leave some slack.
 */
#include <gtest/gtest.h>

#include "engine/random/Random.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/UI/Framework/Animation/AnimateAppear.h"
#include "game/UI/Framework/Animation/AnimateScale.h"
#include "game/UI/Framework/Animation/AnimateShake.h"
#include "game/UI/Framework/Bubbles/AnimatedBubbleBase.h"
#include "game/UI/Framework/Bubbles/LimitedEventAnimatedBubble.h"
#include "tests/support/HeadlessWorld.h"

class AnimationComponentsTests : public ::testing::Test {
protected:
    float ScaleOf(engine::SceneObject& object) { return object.GetTransform().LocalScale().x; }

    testing_support::HeadlessWorld world;
};

TEST_F(AnimationComponentsTests, AppearingAgainMidwayJumpsTheFirstToItsEndWithoutItsCallbacks) {
    engine::SceneObject& panel = engine::SceneObject::Create("Panel");
    panel.SetActive(false);
    auto& appear = panel.AddComponent<game::AnimateAppear>();
    auto& group = panel.AddComponent<engine::CanvasGroup>();
    // Starts as not interactable, so the true value at the end has to come from the finished
    // appearing.
    group.SetInteractable(false);
    appear._fade = &group;
    int finished = 0;
    appear.SetActionInFinished([&finished] { ++finished; });

    panel.SetActive(true);
    EXPECT_FLOAT_EQ(ScaleOf(panel), game::AnimateAppear::StartScale);
    EXPECT_EQ(group.Alpha(), 0);
    world.Seconds(0.05);
    // Switching off and on restarts the appearing about 0.05 s in. The interrupted run must not
    // report its finish, which is why the counter ends at 1 and not 2.
    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_FLOAT_EQ(ScaleOf(panel), game::AnimateAppear::StartScale) << "the new appearing starts from 0.7";
    EXPECT_EQ(finished, 0) << "the first one's finish was skipped";
    EXPECT_FALSE(group.Interactable());
    world.Seconds(0.25);
    EXPECT_FLOAT_EQ(ScaleOf(panel), 1);
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(group.Interactable());
}

TEST_F(AnimationComponentsTests, TheOverrideTimesTheAppearingAndTheDisappearingKeepsHalfTheBaseTime) {
    engine::SceneObject& panel = engine::SceneObject::Create("Panel");
    panel.SetActive(false);
    auto& appear = panel.AddComponent<game::AnimateAppear>();
    appear._overrideAppearTime = game::Optional<float>(0.5f);
    panel.SetActive(true);
    // With the 0.5 s override the samples fall at about 0.313, 0.343 and 0.543 s: still under 1.1,
    // then above 1 on the way back, then exactly 1 after the end.
    world.Seconds(1.0 / 3 - 0.02);
    EXPECT_LT(ScaleOf(panel), 1.1f);
    world.Seconds(0.03);
    EXPECT_GT(ScaleOf(panel), 1.0f) << "past the overshoot, going back";
    world.Seconds(0.2);
    EXPECT_FLOAT_EQ(ScaleOf(panel), 1);

    bool called = false;
    // Ends between 5 and 7 frames, about 0.083 to 0.117 s. Half of the 0.5 s override would be
    // 0.25 s and still running, so the override plays no part here.
    engine::Task<void> gone = appear.Disappear([&called] { called = true; });
    world.Frames(5);  // 0.083 s
    EXPECT_FALSE(called);
    world.Frames(2);
    EXPECT_TRUE(called);
    EXPECT_TRUE(gone.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(ScaleOf(panel), game::AnimateAppear::StartScale);
}

TEST_F(AnimationComponentsTests, AScalePulseWithoutZLeavesZAtItsStart) {
    engine::SceneObject& icon = engine::SceneObject::Create("Icon");
    icon.GetTransform().SetLocalScale({1, 1, 3});
    auto& pulse = icon.AddComponent<game::AnimateScale>();
    pulse.Awake();
    pulse._delta = 0.5f;
    pulse._time = 0.3f;
    pulse.Animate();
    float highest = 0;
    // 20 frames are about 0.333 s and outlast the 0.3 s pulse, so the start scale is due again
    // after the loop. The peak may fall between two frames, hence a limit of 1.3 and not 1.5.
    for (int i = 0; i < 20; ++i) {
        world.Frames(1);
        highest = std::max(highest, icon.GetTransform().LocalScale().x);
        EXPECT_FLOAT_EQ(icon.GetTransform().LocalScale().z, 3);
    }
    EXPECT_GT(highest, 1.3f);
    EXPECT_EQ(icon.GetTransform().LocalScale(), engine::Vector3(1, 1, 3));
}

TEST_F(AnimationComponentsTests, AShakePlaysOneChainAndStopsExactlyWhereItWasMade) {
    engine::Random::InitState(7);
    engine::SceneObject& root = engine::SceneObject::Create("Root");
    root.SetActive(false);
    engine::RectTransform& rect = root.AddRectTransform();
    rect.SetAnchoredPosition({10, 20});
    auto& shake = root.AddComponent<game::AnimateShake>();
    shake._target = &rect;
    shake._delayFrom = 0.2f;
    shake._delayTo = 0.2f;
    root.SetActive(true);
    shake.SetActive(true);
    // The repeated activation must not start a second chain: one that Stop missed would still move
    // the rect in the last second.
    shake.SetActive(true);
    EXPECT_TRUE(shake.IsPlaying());
    int moves = 0;
    engine::Vector2 last = rect.AnchoredPosition();
    for (int i = 0; i < 30; ++i) {
        world.Frames(1);
        if (rect.AnchoredPosition() != last) ++moves;
        last = rect.AnchoredPosition();
    }
    EXPECT_GT(moves, 0);
    shake.Stop();
    EXPECT_EQ(rect.AnchoredPosition(), engine::Vector2(10, 20));
    world.Seconds(1);
    EXPECT_EQ(rect.AnchoredPosition(), engine::Vector2(10, 20)) << "nothing is left scheduled";
}

TEST_F(AnimationComponentsTests, TheLiveEventBubbleShowsTwicePerActivationWithEachIconOnce) {
    engine::Random::InitState(3);
    engine::SceneObject& root = engine::SceneObject::Create("Root");
    root.SetActive(false);
    engine::SceneObject& bubbleObject = engine::SceneObject::Create("Bubble", &root.GetTransform());
    auto& bubble = bubbleObject.AddComponent<game::AnimatedBubbleBase>();
    auto& owner = root.AddComponent<game::LimitedEventAnimatedBubble>();
    owner._bubble = &bubble;
    owner._toyHammerIcon = &engine::SceneObject::Create("Hammer", &root.GetTransform());
    owner._magicBallIcon = &engine::SceneObject::Create("Ball", &root.GetTransform());
    root.SetActive(true);
    // The first icon is a random choice, so the test reads it and states the later expectations
    // relative to it.
    const bool firstHammer = owner.UsesHammer();
    EXPECT_EQ(owner._toyHammerIcon->ActiveSelf(), firstHammer);
    EXPECT_EQ(owner._magicBallIcon->ActiveSelf(), !firstHammer);
    world.Seconds(0.35);
    EXPECT_EQ(owner.ShowCount(), 1);
    EXPECT_EQ(owner.UsesHammer(), !firstHammer);
    EXPECT_EQ(owner._toyHammerIcon->ActiveSelf(), !firstHammer);
    world.Seconds(1);
    EXPECT_EQ(owner.ShowCount(), 2);
    EXPECT_FLOAT_EQ(bubbleObject.GetTransform().LocalScale().x, bubble._startScaleValue) << "no third show";
}
