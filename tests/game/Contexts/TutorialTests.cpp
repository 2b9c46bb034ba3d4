#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/platform/File.h"
#include "engine/platform/Platform.h"
#include "game/Cheats/CheatService.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Meta/Serialization/StatesSerializer.h"
#include "game/Data/Locks/ProgressLocks.h"
#include "game/Progress/Tutorial/TutorialController.h"
#include "game/Progress/Tutorial/TutorialEvents.h"
#include "game/Progress/Tutorial/TutorialInstaller.h"
#include "game/Progress/Tutorial/TutorialModule.h"
#include "game/Services/Saves/SavesCounterState.h"
#include "game/Services/Saves/SavesManager.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "tests/game/Battle/LevelSpace/LevelsTestDoubles.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/support/TempFolder.h"

using namespace root_test_support;

namespace tutorial_tests {

using game::TutorialController;
using game::TutorialModule;

// A meta scene's scope under the game's root: its tutorial controller, reporting to a recorder.
struct SceneScope {
    explicit SceneScope(MetaRootContext& context)
        : scope(context.Root().CreateChild([this](engine::ContainerBuilder& builder) {
              game::TutorialInstaller::InstallTutorial(
                  game::FeatureRows(game::FeatureRows::List::MetaScene, builder));
              builder.RegisterInstance(analytics).As<game::IAnalyticsProvider>();
          })) {}

    TutorialController& Controller() { return scope->Resolve<TutorialController>(); }

    levels_test::RecordingAnalytics analytics;
    std::unique_ptr<engine::Container> scope;
};

std::int64_t Saves(MetaRootContext& context) {
    return context.Root().Resolve<game::SavesCounterState>().SavesIterator;
}

}  // namespace tutorial_tests

using namespace tutorial_tests;

// With no tutorial condition on the root (the shipped template) the tutorial never holds the game in
// the first battle; the steps are stored, announced unless silent, and kept across starts.
TEST(TutorialTests, StepsAreAnnouncedUnlessSilentAndKeptAcrossStarts) {
    testing_support::TempFolder folder;
    {
        MetaRootContext first({.dataFolder = folder.Path()});
        auto& module = first.Root().Resolve<TutorialModule>();
        EXPECT_FALSE(module.ShouldRestartGame());
        EXPECT_EQ(&module.State(), &first.Root().Resolve<game::TutorialState>());
        SceneScope scene(first);
        TutorialController& controller = scene.Controller();
        // A tutorial never stored is at step 0: its next step is 1.
        EXPECT_EQ(module.GetStep(4), 0);
        EXPECT_EQ(controller.GetStep(4), 1);
        EXPECT_TRUE(controller.IsCompleted(4, 0));
        EXPECT_FALSE(controller.IsCompleted(4, 1));

        int updates = 0;
        auto updated = first.Root().Resolve<engine::ISubscriber<game::TutorialStepUpdated>>().Subscribe(
            [&updates](const game::TutorialStepUpdated&) { ++updates; });
        std::vector<std::pair<std::int32_t, std::int32_t>> announced;
        auto changed =
            controller.OnStepChanged.Subscribe([&announced](std::int32_t tutorial, std::int32_t next) {
                announced.emplace_back(tutorial, next);
            });

        controller.SetCompleted(1, 2, false);
        EXPECT_EQ(updates, 1);
        EXPECT_EQ(announced, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 3}}));
        ASSERT_EQ(scene.analytics.events.size(), 2u);
        EXPECT_EQ(scene.analytics.events[0].name, "TutorialSteps");
        EXPECT_EQ(scene.analytics.events[0].networks, game::AnalyticsNetworkType::Tenjin);
        EXPECT_EQ(scene.analytics.events[0].parameters,
                  (std::vector<std::pair<std::string, game::AnalyticsValue>>{
                      {"TutorialNumber", std::int32_t{1}}, {"StepNumber", std::int32_t{2}}}));
        EXPECT_EQ(scene.analytics.events[1].name, "tutorial_step");
        EXPECT_EQ(scene.analytics.events[1].networks, game::AnalyticsNetworkType::Firebase);
        EXPECT_EQ(scene.analytics.events[1].parameters,
                  (std::vector<std::pair<std::string, game::AnalyticsValue>>{
                      {"tutorial_number", std::int32_t{1}}, {"step_number", std::int32_t{2}}}));

        // Silent: stored and published, nobody told.
        controller.SetFullyCompleted();
        EXPECT_EQ(updates, 4);
        EXPECT_EQ(announced.size(), 1u);
        EXPECT_EQ(scene.analytics.events.size(), 2u);
        EXPECT_EQ(module.GetStep(1), 6);
        // A lower step overwrites a higher one.
        controller.SetCompleted(3, 1, true);
        EXPECT_EQ(module.GetStep(3), 1);
        // A pause saves every changed record locally.
        engine::Platform::Current().GetApplication().RaisePause(true);
        first.World().Frames(1);
    }
    MetaRootContext second({.dataFolder = folder.Path()});
    auto& module = second.Root().Resolve<TutorialModule>();
    EXPECT_EQ(module.GetStep(1), 6);
    EXPECT_EQ(module.GetStep(2), 3);
    EXPECT_EQ(module.GetStep(3), 1);
    EXPECT_EQ(module.GetStep(4), 0);
}

// Until the root's condition opens the game restarts in the first battle and saving stays off; the step
// that opens it completes the tutorial and saves once, later steps do not.
TEST(TutorialTests, TheStepThatOpensTheConditionCompletesTheTutorialAndSavesOnce) {
    game::TutorData tutorData;
    auto condition = std::make_shared<game::ByTutorCompletedLock>();
    condition->tutorNumber = 1;
    condition->tutorStep = 3;
    tutorData.tutorCondition = condition;
    MetaRootContext context(
        {.extra = [&tutorData](engine::ContainerBuilder& builder) { builder.RegisterInstance(tutorData); }});
    auto& module = context.Root().Resolve<TutorialModule>();
    const std::int64_t before = Saves(context);
    game::SavesManager::disableSave = true;
    EXPECT_TRUE(module.ShouldRestartGame());

    struct Step {
        std::int32_t step;
        bool restart;
        bool complete;
        bool savingOff;
        std::int64_t saves;
    };
    const Step steps[] = {
        {2, true, false, true, 0},   // still locked: nothing is saved
        {3, false, true, false, 1},  // opens it: one save at once
        {4, false, true, false, 1},  // already complete: no further save
    };
    for (const Step& s : steps) {
        module.SetStep(1, s.step);
        context.World().Frames(2);
        SCOPED_TRACE(s.step);
        EXPECT_EQ(module.ShouldRestartGame(), s.restart);
        EXPECT_EQ(module.IsTutorComplete(), s.complete);
        EXPECT_EQ(game::SavesManager::disableSave, s.savingOff);
        EXPECT_EQ(Saves(context) - before, s.saves);
    }
    game::SavesManager::disableSave = false;
}

TEST(TutorialTests, TheRecordIsWrittenAsPinned) {
    game::TutorialState state;
    state.tutorSteps = {{1, 6}, {2, 3}, {10, 99}};
    MetaRootContext context;
    auto& serializer = context.Root().Resolve<game::StatesSerializer>();
    const std::string written = serializer.Serialize(state);
    std::string pinned = engine::File::ReadAllText(testing_support::SourceRoot() / "tests" / "data" /
                                                   "saves" / "Meta.Tutorial.TutorialState.json");
    while (!pinned.empty() && pinned.back() == '\n') pinned.pop_back();
    EXPECT_EQ(written, pinned);
    EXPECT_EQ(serializer.Deserialize<game::TutorialState>(pinned).tutorSteps, state.tutorSteps);
}

// The console's tutorial skip completes tutorials 1 to 10 at step 99, each announced; outside a scene
// with a tutorial controller it fails instead of doing part of it.
TEST(TutorialTests, TheConsoleSkipsTheFirstTenTutorialsAnnouncingEach) {
    MetaRootContext context;
    EXPECT_ANY_THROW(game::CheatService(context.Root()).SkipTutorials());
    auto& module = context.Root().Resolve<TutorialModule>();
    EXPECT_EQ(module.GetStep(1), 0);
    SceneScope scene(context);
    game::CheatService(*scene.scope).SkipTutorials();
    for (std::int32_t tutorial = 1; tutorial <= 10; ++tutorial) EXPECT_EQ(module.GetStep(tutorial), 99);
    EXPECT_EQ(module.GetStep(11), 0);
    EXPECT_EQ(scene.analytics.events.size(), 20u);
}
