#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/detail/FramePool.h"
#include "engine/messaging/IPublisher.h"
#include "game/Services/Saves/SavesCounterState.h"
#include "game/Services/Saves/SavesTriggerHandler.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/support/AllocationCounter.h"

using namespace root_test_support;

class SavesTriggerHandlerTests : public ::testing::Test {
protected:
    SavesTriggerHandlerTests() : trigger(context.Root().Resolve<game::SavesTriggerHandler>()) {}

    std::int64_t Saves() { return context.Root().Resolve<game::SavesCounterState>().SavesIterator; }
    double Now() { return context.World().Loop().Time().unscaledTime; }
    // Runs frames until `seconds` of unscaled time since the start; the time of each save on the way.
    void RunUntil(double seconds) {
        while (Now() < seconds - 1e-9) {
            const std::int64_t before = Saves();
            context.World().Frames(1);
            if (Saves() != before) saveTimes.push_back(Now());
        }
    }

    MetaRootContext context;
    game::SavesTriggerHandler& trigger;
    std::vector<double> saveTimes;
};

TEST_F(SavesTriggerHandlerTests, ABurstOfChangesGivesOneSaveAfterItsLastChange) {
    auto& resources = context.Root().Resolve<engine::IPublisher<game::GameResourceCountChanged>>();
    auto& items = context.Root().Resolve<engine::IPublisher<game::UnStackableResourceCountChanged>>();
    auto& customization = context.Root().Resolve<engine::IPublisher<game::CustomizationChangedEvent>>();
    const double start = Now();
    resources.Publish({});
    RunUntil(start + 0.5);
    items.Publish({});
    RunUntil(start + 0.9);
    customization.Publish({});
    RunUntil(start + 4);
    ASSERT_EQ(saveTimes.size(), 1u);
    EXPECT_NEAR(saveTimes[0] - start, 1.9, 0.05);
    EXPECT_EQ(context.CountInfo("Sending saves"), 1);
    EXPECT_FALSE(trigger.HasPendingSave());
}

TEST_F(SavesTriggerHandlerTests, ASteadyStreamOfChangesCannotPutTheSaveOffForever) {
    // A change every 0.3 s for 30 s: each save comes at the latest 10 s after the first change behind it.
    const double start = Now();
    for (int i = 0; i < 100; ++i) {
        RunUntil(start + 0.3 * i);
        trigger.TriggerSave();
    }
    RunUntil(start + 33);
    ASSERT_EQ(saveTimes.size(), 3u);
    EXPECT_NEAR(saveTimes[0] - start, game::SavesTriggerHandler::MaxWaitBeforeSave, 0.05);
    EXPECT_NEAR(saveTimes[1] - start, 10.2 + game::SavesTriggerHandler::MaxWaitBeforeSave, 0.05);
    // The last change restarts a wait that the cap shortens: 0.7 s instead of 1 s.
    EXPECT_NEAR(saveTimes[2] - start, 20.4 + game::SavesTriggerHandler::MaxWaitBeforeSave, 0.05);
}

TEST_F(SavesTriggerHandlerTests, DisposingCancelsThePendingSave) {
    trigger.TriggerSave();
    EXPECT_TRUE(trigger.HasPendingSave());
    trigger.Dispose();
    EXPECT_FALSE(trigger.HasPendingSave());
    context.Root().Resolve<engine::IPublisher<game::GameResourceCountChanged>>().Publish({});
    RunUntil(Now() + 3);
    EXPECT_TRUE(saveTimes.empty());
}

// The source of a save that has run serves the next one: bursts apart each give their one save on time,
// a warm burst's start takes nothing from the heap, and a pending save is still cancelled by disposal.
TEST_F(SavesTriggerHandlerTests, EachBurstAfterASaveGivesItsOwnSaveAndAWarmStartTakesNothingFromTheHeap) {
    const double start = Now();
    for (int burst = 0; burst < 3; ++burst) {
        RunUntil(start + 3.0 * burst);
        testing_support::AllocationCounter allocations;
        trigger.TriggerSave();
        const std::uint64_t made = allocations.Count();
        EXPECT_TRUE(trigger.HasPendingSave());
        if (burst == 2 && engine::detail::FramePoolEnabled()) {
            EXPECT_EQ(made, 0u);
        }
        RunUntil(start + 3.0 * burst + 0.5);
        trigger.TriggerSave();
    }
    RunUntil(start + 9);
    ASSERT_EQ(saveTimes.size(), 3u);
    for (int burst = 0; burst < 3; ++burst) EXPECT_NEAR(saveTimes[burst] - start, 3.0 * burst + 1.5, 0.05);
    EXPECT_FALSE(trigger.HasPendingSave());
    trigger.TriggerSave();
    trigger.Dispose();
    RunUntil(Now() + 3);
    EXPECT_EQ(saveTimes.size(), 3u);
}
