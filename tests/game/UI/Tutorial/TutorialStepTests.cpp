/*
 * Runs tutorial steps as components in a headless scene and checks which of them show or hide as
 * tutorials move on. A normal completion advances the tutorial's step through the shared
 * controller, is recorded in analytics and reaches the other steps, which react over the following
 * frames. Tests therefore run frames between an action and its check. A separate test covers the
 * step count that a scripted tutorial's data must have.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Progress/Tutorial/TutorialController.h"
#include "game/Progress/Tutorial/TutorialGroup.h"
#include "game/Progress/Tutorial/TutorialModule.h"
#include "game/UI/Tutorial/TutorialStep.h"
#include "tests/game/Core/App/Meta/Support/MetaFakes.h"
#include "tests/game/Data/Support/RecordsInCode.h"
#include "tests/game/Progress/CombatMastership/CombatMasteryWorld.h"
#include "tests/support/HeadlessWorld.h"

namespace {

// A step that records when it shows and hides.
class RecordedStep final : public game::TutorialStep {
public:
    // The number is a plain field, so this one class can stand for different steps of a tutorial.
    std::int32_t StepNumber() const override { return number; }
    void Activate() override { ++activations; }
    void Disable() override { ++disables; }
    std::int32_t number = 1;
    int activations = 0;
    int disables = 0;
};

// Tutorial 1 (six steps) and tutorial 2 (three steps) over a tutorial record of its own.
struct TutorialStepTests : ::testing::Test {
    testing_support::HeadlessWorld headless;
    game::TutorialModule module;
    meta_test_support::FakeAnalyticsProvider analytics;
    game::TutorialController controller{module, analytics};
    // One flag answers for the locks of all steps made here. It starts open: the later tests see a
    // first step activate without setting it.
    mastery_test::FakeLocks locks;
    game::TutorialGroup first;
    game::TutorialGroup second;

    TutorialStepTests() {
        first.TutorialNumber = 1;
        first.StepsCount = 6;
        second.TutorialNumber = 2;
        second.StepsCount = 3;
    }
    // The test runs frames itself, so group, number, lock and controller are in place before the
    // step's first frame. The step keeps a pointer to the group, which therefore has to outlive
    // it.
    RecordedStep& Step(const game::TutorialGroup& group, std::int32_t number) {
        auto& step = engine::SceneObject::Create("Step").AddComponent<RecordedStep>();
        step.Group = &group;
        step.number = number;
        step.lock = std::make_shared<game::ByCompletedWavesLock>();
        step.Inject(&controller, nullptr, &locks, nullptr);
        return step;
    }
};

TEST_F(TutorialStepTests, TheNextStepShowsOnceItsLockOpensAndTheOthersHide) {
    locks.open = false;
    RecordedStep& one = Step(first, 1);
    RecordedStep& two = Step(first, 2);
    headless.Frames(3);
    EXPECT_EQ(one.activations, 0) << "waits for its lock";
    EXPECT_EQ(two.disables, 1);
    locks.open = true;
    headless.Frames(2);
    EXPECT_EQ(one.activations, 1);
    EXPECT_TRUE(one.IsActive());
    one.SetCompleteAndDisable();
    headless.Frames(2);
    EXPECT_EQ(two.activations, 1);
    EXPECT_TRUE(one.IsCompleted());
    EXPECT_EQ(controller.GetStep(1), 2);
    // Calling back() on an empty vector is undefined, so this check has to be fatal.
    ASSERT_FALSE(analytics.Events.empty());
    EXPECT_EQ(analytics.Events.back().name, "tutorial_step");
}

TEST_F(TutorialStepTests, ASilentCompletionMovesNoOtherStep) {
    RecordedStep& one = Step(first, 1);
    RecordedStep& two = Step(first, 2);
    headless.Frames(2);
    // The silent call changes neither the stored step nor analytics: tutorial 1 stays at step 1,
    // so step 2 has no reason to show.
    one.SetCompleteSilent();
    headless.Frames(2);
    EXPECT_EQ(two.activations, 0);
    EXPECT_EQ(module.GetStep(1), 1);
    EXPECT_TRUE(analytics.Events.empty());
}

TEST_F(TutorialStepTests, AnotherTutorialMovingOnWakesOnlyTheFirstStepOfAnUnstartedTutorial) {
    RecordedStep& firstOfSecond = Step(second, 1);
    RecordedStep& laterOfSecond = Step(second, 2);
    headless.Frames(2);
    ASSERT_EQ(firstOfSecond.activations, 1);
    ASSERT_EQ(laterOfSecond.disables, 1);
    // Tutorial 1 moves on while tutorial 2 is still at its first step, so that step is activated a
    // second time.
    controller.SetCompleted(1, 1, false);
    headless.Frames(2);
    EXPECT_EQ(firstOfSecond.activations, 2) << "looked at again";
    EXPECT_EQ(laterOfSecond.disables, 1) << "a later step ignores another tutorial";
    // Now tutorial 2 itself moves to step 2, which activates its second step. The announcement
    // from tutorial 1 that follows leaves the first step's count at 2.
    controller.SetCompleted(2, 1, false);
    controller.SetCompleted(1, 2, false);
    headless.Frames(2);
    EXPECT_EQ(laterOfSecond.activations, 1) << "its own tutorial's announcement";
    EXPECT_EQ(firstOfSecond.activations, 2) << "a started tutorial ignores the others";
}

TEST(TutorialGroupTests, AScriptedTutorialWithAnotherStepCountFailsNamingAssetAndField) {
    game::TutorialGroup group;
    group.SetAssetName("Tutorial_1");
    group.TutorialNumber = 1;
    group.StepsCount = 5;
    economy_test::RecordsInCode records;
    try {
        group.LinkReferences(records.Provider());
        ADD_FAILURE() << "accepted";
    } catch (const engine::InvalidOperationException& error) {
        EXPECT_NE(std::string(error.what()).find("Tutorial_1: the field StepsCount"), std::string::npos);
    }
    // Tutorial 1 has to have six steps. The rejected attempt leaves the group usable, so
    // correcting the count is enough for the same object to link.
    group.StepsCount = 6;
    EXPECT_NO_THROW(group.LinkReferences(records.Provider()));
}

}  // namespace
