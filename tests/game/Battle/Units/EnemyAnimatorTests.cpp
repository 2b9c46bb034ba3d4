#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Enemies/EnemyAnimator.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"

using namespace game;
using namespace units_test;

namespace {

struct EnemyAnimatorTests : testing::Test {
    UnitsTestContext context;
    EnemyAnimator& animator = engine::SceneObject::Create("Enemy").AddComponent<EnemyAnimator>();
};

}  // namespace

// Without an attack event the attack counts as played after 3 s of game time, and not before.
TEST_F(EnemyAnimatorTests, AnAttackWithoutItsEventEndsPlayedAfterTheFallbackTime) {
    engine::Task<bool> attack = animator.PlayAttackAnimation();
    context.World().Seconds(2.9);
    EXPECT_FALSE(attack.IsCompleted());
    context.World().Seconds(0.2);
    ASSERT_TRUE(attack.IsCompleted());
    EXPECT_TRUE(attack.GetResult());
}

TEST_F(EnemyAnimatorTests, TheAttackEventEndsTheWaitAtOnce) {
    engine::Task<bool> attack = animator.PlayAttackAnimation();
    context.World().Seconds(0.5);
    animator.AnimationEventAttack();
    context.World().Frames(2);
    ASSERT_TRUE(attack.IsCompleted());
    EXPECT_TRUE(attack.GetResult());
}

// An animator whose attacks do not wait for the clip starts the attack clip and lets the attack land in
// the same call, as an enemy without an animator would.
TEST_F(EnemyAnimatorTests, AnAttackThatDoesNotWaitForItsClipStartsTheClipAndEndsPlayedAtOnce) {
    engine::SceneObject& object = engine::SceneObject::Create("Swinger");
    engine::Animator& clips = object.AddComponent<engine::Animator>();
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter("attack", engine::AnimatorControllerParameterType::Trigger);
    controller->SetDefaultState(controller->AddState(
        "Idle", controller->AddClip(std::make_shared<engine::AnimationClip>("Idle", 1.0f, true))));
    clips.SetRuntimeAnimatorController(controller);
    EnemyAnimator& swinger = object.AddComponent<EnemyAnimator>();
    swinger.SetAttackWaitsForClip(false);
    engine::Task<bool> attack = swinger.PlayAttackAnimation();
    ASSERT_TRUE(attack.IsCompleted());
    EXPECT_TRUE(attack.GetResult());
    EXPECT_TRUE(clips.GetBool("attack"));
}

// A dance ends every attack wait unplayed; an attack started after it waits again.
TEST_F(EnemyAnimatorTests, ADanceEndsTheAttackWaitsUnplayed) {
    engine::Task<bool> first = animator.PlayAttackAnimation();
    engine::Task<bool> second = animator.PlayAttackAnimation();
    context.World().Seconds(0.5);
    animator.PlayDanceAnimation(true).Forget();
    context.World().Frames(2);
    ASSERT_TRUE(first.IsCompleted());
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(first.GetResult());
    EXPECT_FALSE(second.GetResult());
    engine::Task<bool> after = animator.PlayAttackAnimation();
    context.World().Seconds(1);
    EXPECT_FALSE(after.IsCompleted());
    context.World().Seconds(2.2);
    ASSERT_TRUE(after.IsCompleted());
    EXPECT_TRUE(after.GetResult());
}

TEST_F(EnemyAnimatorTests, AnAttackWaitEndsUnplayedWhenTheEnemyIsDestroyed) {
    engine::Task<bool> attack = animator.PlayAttackAnimation();
    context.World().Seconds(0.5);
    engine::Destroy(animator.GetObject());
    context.World().Frames(2);
    ASSERT_TRUE(attack.IsCompleted());
    EXPECT_FALSE(attack.GetResult());
}

// The enemy's base speed plays at speed 1; its effects change the playback with its move speed.
TEST_F(EnemyAnimatorTests, ThePlaybackSpeedFollowsTheEnemysMoveSpeedThroughItsEffects) {
    engine::SceneObject& object = engine::SceneObject::Create("Runner");
    engine::Animator& clips = object.AddComponent<engine::Animator>();
    object.AddComponent<EnemyAnimator>();
    Enemy& runner = object.AddComponent<Enemy>();
    runner.characteristics.moveSpeed = 2;
    context.Root().Inject(runner);
    runner.Initialize();
    auto& haste = ParamDefinition(context, "Haste", ParamType::MoveSpeed, ModificatorType::Pct, 0.5f);
    runner.AddEffect(&haste, 1, EquipType::None);
    EXPECT_FLOAT_EQ(clips.Speed(), 1.5f);
    runner.AddEffect(&haste, 1, EquipType::None);
    EXPECT_FLOAT_EQ(clips.Speed(), 2);
    runner.RemoveEffect(&haste);
    EXPECT_FLOAT_EQ(clips.Speed(), 1);
}
