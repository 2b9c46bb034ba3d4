/*
 * Checks how the card service holds the battle paused during a choice and what it does when that
 * choice ends, is cancelled, fails or outlives the battle. The fixture joins a real pause manager
 * and service to an applier whose task stays open until the test settles it, so the state in the
 * middle of a choice can be read. Tests start a choice, settle the held task, run one frame and
 * then read the progress flag and the time scale.
 */
#include "game/Battle/EffectCards/EffectCardService.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Exceptions.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Battle/EffectCards/EffectCardEventHandleFactory.h"
#include "game/Battle/EffectCards/EffectCardSequentialSourceSet.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Progress/Levels/Pause/PauseManager.h"
#include "tests/game/Battle/LevelSpace/LevelsTestDoubles.h"
#include "tests/game/Utils/Support/LogCapture.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using namespace game;

// A choice that ends when the test says so.
class HeldApplier final : public IEffectCardApplier {
public:
    // Each call makes a new completion source, so a test can hold several choices one after
    // another. The wait ends by result, by exception or through the token, and held is empty until
    // the first call.
    engine::Task<void> ProcessEffectCardSelection(IEffectCardSourceSet&, std::int32_t, bool,
                                                  engine::CancellationToken token) override {
        ++calls;
        held.emplace();
        co_await held->Task(token);
    }
    std::optional<engine::TaskCompletionSource<void>> held;
    int calls = 0;
};

// Later members take references to earlier ones, so the declaration order is also the construction
// order. The service comes after the pause manager, the applier and the factory it uses.
struct ServiceFixture : ::testing::Test {
    testing_support::HeadlessWorld world;
    levels_test::RecordingPublisher<GameOnPauseEvent> paused;
    levels_test::RecordingAnalytics analytics;
    PauseManager pause{paused, analytics, world.Loop()};
    HeldApplier applier;
    engine::ContainerBuilder builder;
    std::unique_ptr<engine::Container> container = builder.Build();
    IdleLevelDataHolder holder;
    EffectCardEventHandleFactory factory{*container, holder};
    EffectCardService service{pause, applier, factory};
    EffectCardSequentialSourceSet set{{}, EffectCardSelectionType::HardModeWave};

    // Reads the pause through its effect on the loop: 0 while paused and 1 while running.
    double TimeScale() { return world.Loop().Time().timeScale; }
};

TEST_F(ServiceFixture, AChoicePausesTheBattleUntilItEndsAndASecondOneMeanwhileIsRefused) {
    test::LogCapture log;
    // The call runs up to the held wait before it returns, so the flag and the time scale can be
    // checked without a frame.
    engine::Task<void> first = service.ProcessEffectCardSetsChoice(set, 1, false, {});
    EXPECT_TRUE(service.IsInProgress().Value());
    EXPECT_EQ(TimeScale(), 0);
    engine::Task<void> second = service.ProcessEffectCardSetsChoice(set, 1, true, {});
    // The refused choice finishes at once and does not reach the applier, whose call count stays
    // at 1.
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(applier.calls, 1);
    ASSERT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_EQ(log.Entries().back().message, "Buff card selection already in progress.");

    applier.held->SetResult();
    // Settling the task is followed by a frame, so the waiting code can run on before the state is
    // read.
    world.Frames(1);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_FALSE(service.IsInProgress().Value());
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(ServiceFixture, ACancelledChoiceIsLoggedAndResumesWhileAFailureAlsoReachesTheCaller) {
    test::LogCapture log;
    engine::CancellationTokenSource cancel;
    engine::Task<void> cancelled = service.ProcessEffectCardSetsChoice(set, 1, false, cancel.Token());
    cancel.Cancel();
    world.Frames(1);
    ASSERT_TRUE(cancelled.IsCompleted());
    // A cancelled choice ends as a normal completion for the caller. The log entry checked below
    // is what still tells of it.
    EXPECT_NO_THROW(cancelled.GetResult());
    EXPECT_FALSE(service.IsInProgress().Value());
    EXPECT_EQ(TimeScale(), 1);
    bool logged = false;
    for (const auto& entry : log.Entries()) logged |= entry.message == "Effect card selection was cancelled";
    EXPECT_TRUE(logged);

    // The same service takes a new choice, which shows that cancelling left nothing blocked.
    engine::Task<void> failing = service.ProcessEffectCardSetsChoice(set, 1, false, {});
    applier.held->SetException(std::make_exception_ptr(std::runtime_error("broken window")));
    world.Frames(1);
    ASSERT_TRUE(failing.IsCompleted());
    // The exception reaches the caller, yet the flag is cleared and time runs again, so a failure
    // cannot leave the battle frozen.
    EXPECT_THROW(failing.GetResult(), std::runtime_error);
    EXPECT_FALSE(service.IsInProgress().Value());
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(ServiceFixture, AfterTheBattleWasFinishedAnEndingChoiceLeavesItPaused) {
    engine::Task<void> choice = service.ProcessEffectCardSetsChoice(set, 1, false, {});
    // The flag is set while the choice is still open. When the choice then ends, it neither
    // resumes time nor clears the progress state.
    service.SetBattleFinished(true);
    applier.held->SetResult();
    world.Frames(1);
    EXPECT_TRUE(choice.IsCompleted());
    EXPECT_TRUE(service.IsInProgress().Value());
    EXPECT_EQ(TimeScale(), 0);
}

TEST_F(ServiceFixture, ModesWithoutCardsGetNoHandler) {
    for (LevelMode mode : {LevelMode::Main, LevelMode::BossRush, LevelMode::None}) {
        // The factory reads the mode when Create is called, so one factory can serve all the modes
        // in turn.
        holder.Mode = mode;
        EXPECT_EQ(factory.Create(), nullptr) << engine::EnumToString(mode);
    }
    // Starting and disposing without a handler does nothing.
    service.Start();
    service.Dispose();
}

}  // namespace
