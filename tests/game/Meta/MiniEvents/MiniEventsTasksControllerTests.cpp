/*
 * Drives a MiniEventsTasksController through progress, claims, cycle changes and the end of a run,
 * and checks its answers together with the state record it works on. The usual path is to build an
 * event, track it, write a count for each step, and then claim or save the steps. Rewards are
 * worth as many coins as a step needs kills, so a total shows which steps were paid.
 */
#include "game/Meta/MiniEvents/MiniEventsTasksController.h"

#include <gtest/gtest.h>

#include "tests/game/Meta/MiniEvents/MiniEventsTestSupport.h"
#include "tests/game/Utils/Support/LogCapture.h"

namespace game {
namespace {

// A controller over the fixture's record, tracking one event; Write stands for the trackers.
class MiniEventsTasksControllerTests : public ::testing::Test, public mini_events_test::MiniEventsFixture {
protected:
    // The configuration is assigned before the tasks are created, because the tasks are taken from
    // it. It goes in by address and stays owned by the fixture, a base class and therefore
    // destroyed after the controller.
    MiniEventsTasksController& Track(const MiniEventConfig& config) {
        controller = std::make_unique<MiniEventsTasksController>(State(), scope.Root());
        controller->AssignConfig(&config);
        controller->CreateTasks();
        return *controller;
    }
    const ProgressiveTask& TaskAt(std::size_t i) { return *controller->Tasks().at(i); }
    // The total of the granted counts.
    static std::int32_t Total(const std::vector<AppliedRewardData>& granted) {
        std::int32_t total = 0;
        for (const AppliedRewardData& reward : granted) total += reward.SingleReward.count;
        return total;
    }

    std::unique_ptr<MiniEventsTasksController> controller;
};

TEST_F(MiniEventsTasksControllerTests, AClaimThatCompletesTheSetStartsTheNextCycleWithTheCarriedOverExcess) {
    auto& c = Track(Event("e", DayOfWeekFlag::Monday, 3, {Task(kills, {10, 20, 30}), Task(more, {5})}));
    EXPECT_EQ(c.GetCycleProgress(), (std::pair<std::int32_t, std::int32_t>{1, 3}));
    // Progress is kept per step, so the count is written to all three. 35 passes the largest step
    // of 30.
    for (std::int32_t s = 0; s < 3; ++s) c.Write(TaskAt(0), s, 35);
    c.Write(TaskAt(1), 0, 5);
    int updates = 0;
    // Subscribed after the writes, so the updates counted are those of the claim.
    auto listening = c.OnQuestUpdated.Subscribe([&] { ++updates; });
    // Kept by reference, so the events that the claim publishes later can be read from it.
    auto& claimed = scope.Published<QuestOrAchievementClaimedEvent>();

    std::vector<AppliedRewardData> granted;
    c.Claim(granted);
    EXPECT_EQ(Total(granted), 10 + 20 + 30 + 5);
    // One event per claimed step, not per task: three for the first task and one for the second.
    EXPECT_EQ(claimed.size(), 4u);
    EXPECT_EQ(claimed[0].Source, "MiniEvent");
    EXPECT_EQ(c.GetCycleProgress(), (std::pair<std::int32_t, std::int32_t>{2, 3}));
    // The excess is measured against the task's largest step, 35 - 30 = 5, and goes to all of its
    // steps. Measured against its own target, the 10-step would have read 25.
    for (std::int32_t s = 0; s < 3; ++s) {
        EXPECT_EQ(c.Read(TaskAt(0), s), 5) << "35 on the 30-step carries 5 over";
        EXPECT_FALSE(c.IsClaimed(TaskAt(0), s));
    }
    EXPECT_EQ(c.Read(TaskAt(1), 0), 0);
    EXPECT_EQ(c.ActiveTaskCount(), 4u) << "the trackers are made again";
    EXPECT_GE(updates, 1);

    std::vector<std::string> quests;
    for (const auto& event : scope.Analytics().Events) {
        if (event.name == "minievent_quest") {
            quests.push_back(event.parameters.at("quest_name"));
            EXPECT_EQ(event.networks, AnalyticsNetworkType::Firebase);
        }
        if (event.name == "QuestRewardCollected") {
            // The steps are reported under cycle 1, where they were earned, although the
            // controller stands in cycle 2 once the claim returns.
            EXPECT_EQ(std::get<std::int32_t>(event.values.at("QuestCycle")), 1);
            EXPECT_EQ(event.parameters.at("QuestType"), "MiniEvent");
        }
    }
    // A quest name is the task id and the step's needed count, in task order and then step order.
    EXPECT_EQ(quests, (std::vector<std::string>{"kills_10", "kills_20", "kills_30", "more_5"}));
}

TEST_F(MiniEventsTasksControllerTests, AClaimWithAStepLeftOrInTheLastCycleStaysInItsCycle) {
    auto& c = Track(Event("e", DayOfWeekFlag::Monday, 2, {Task(kills, {10, 20})}));
    // 15 completes the 10-step and falls short of the 20-step, so the set stays open and the claim
    // pays 10.
    c.Write(TaskAt(0), 0, 15);
    c.Write(TaskAt(0), 1, 15);
    std::vector<AppliedRewardData> granted;
    c.Claim(granted);
    EXPECT_EQ(Total(granted), 10);
    EXPECT_EQ(c.GetCycleProgress().first, 1) << "the 20-step is not complete";

    c.Write(TaskAt(0), 1, 45);
    c.Claim(granted);
    EXPECT_EQ(c.GetCycleProgress().first, 2);
    // Step 0 stood at 15, yet it also reads 25: the carry-over is 45 - 20, taken from the last
    // step and given to both.
    EXPECT_EQ(c.Read(TaskAt(0), 0), 25);
    c.Claim(granted);
    // Claim starts the list anew. The 30 coins are those of the second cycle alone; had the list
    // been added to, the three claims would make 60.
    EXPECT_EQ(Total(granted), 10 + 20);
    EXPECT_EQ(c.GetCycleProgress(), (std::pair<std::int32_t, std::int32_t>{2, 2}));
    EXPECT_TRUE(c.AllTasksComplete());
    EXPECT_EQ(c.Read(TaskAt(0), 1), 25) << "the last cycle never rolls over";
}

TEST_F(MiniEventsTasksControllerTests, ASingleCycleEventReadsOneOfOne) {
    auto& c = Track(Event("e", DayOfWeekFlag::Monday, 1, {Task(kills, {1})}));
    c.Write(TaskAt(0), 0, 3);
    std::vector<AppliedRewardData> granted;
    c.Claim(granted);
    // The finished event keeps reading cycle 1; the number does not run past the cycle count.
    EXPECT_EQ(c.GetCycleProgress(), (std::pair<std::int32_t, std::int32_t>{1, 1}));
    EXPECT_FALSE(c.HasCompletedQuestsOrCanClaimRewards());
}

TEST_F(MiniEventsTasksControllerTests, TheEndOfARunKeepsTheUnclaimedStepsAndTheEndWindowGrantsThemOnce) {
    const MiniEventConfig& config =
        Event("e", DayOfWeekFlag::Monday, 1, {Task(kills, {10, 20, 30}), Task(more, {5, 6})});
    auto& c = Track(config);
    for (std::int32_t s = 0; s < 3; ++s) c.Write(TaskAt(0), s, 30);
    // The second step of this task needs 6 and is left at 0, so only index 0 is kept for it below.
    c.Write(TaskAt(1), 0, 5);
    // Names the event that the kept steps belong to. Without an id the controller reports no
    // unclaimed rewards, even when steps are kept.
    State().ResultEventId = "e";
    // Saving comes before Reset, because the kept steps are derived from the progress that Reset
    // empties.
    c.SavePreviousEventProgress();
    c.Reset();
    EXPECT_EQ(State().PreviousEventUnclaimedTasks.at("kills"), (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(State().PreviousEventUnclaimedTasks.at("more"), (std::vector<std::int32_t>{0}));
    EXPECT_TRUE(c.HasPreviousEventUnclaimedRewards());
    EXPECT_TRUE(State().Progress.empty());
    EXPECT_EQ(c.ActiveTaskCount(), 0u);

    std::vector<AppliedRewardData> granted;
    c.ApplyUnclaimedTaskProgress(&config, granted);
    EXPECT_EQ(Total(granted), 10 + 20 + 30 + 5);
    EXPECT_FALSE(c.HasPreviousEventUnclaimedRewards());
    // The list still holds the first grant here, so finding it empty also shows that the call
    // clears it.
    c.ApplyUnclaimedTaskProgress(&config, granted);
    EXPECT_TRUE(granted.empty()) << "granted once";
}

TEST_F(MiniEventsTasksControllerTests, ExcessThatCompletesTheNextCycleKeepsBothCyclesSteps) {
    const MiniEventConfig& config = Event("e", DayOfWeekFlag::Monday, 3, {Task(kills, {10, 20})});
    auto& c = Track(config);
    c.Write(TaskAt(0), 0, 45);
    c.Write(TaskAt(0), 1, 45);
    c.SavePreviousEventProgress();
    EXPECT_EQ(State().PreviousEventUnclaimedTasks.at("kills"), (std::vector<std::int32_t>{0, 1, 0, 1}))
        << "45 completes cycle 1, carries 25 (cycle 2 complete), then 5 (below every step of cycle 3)";
    State().ResultEventId = "e";
    std::vector<AppliedRewardData> granted;
    c.ApplyUnclaimedTaskProgress(&config, granted);
    // A repeated index is paid each time it occurs: 0, 1, 0, 1 gives 10 + 20 + 10 + 20 = 60.
    EXPECT_EQ(Total(granted), 2 * (10 + 20));
}

TEST_F(MiniEventsTasksControllerTests, KeptStepsBeyondTheTaskOrOfUnknownTasksAreSkippedWithAWarning) {
    const MiniEventConfig& config = Event("e", DayOfWeekFlag::Monday, 1, {Task(kills, {10, 20})});
    auto& c = Track(config);
    State().ResultEventId = "e";
    // Index 1 is the 20-step and is paid. Index 7 lies past the two steps and "gone" is not a task
    // of the event, which makes the two warnings.
    State().PreviousEventUnclaimedTasks["kills"] = {1, 7};
    State().PreviousEventUnclaimedTasks["gone"] = {0};
    test::LogCapture log;
    std::vector<AppliedRewardData> granted;
    c.ApplyUnclaimedTaskProgress(&config, granted);
    EXPECT_EQ(Total(granted), 20);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 2);
    // Skipped entries are dropped along with the paid ones, so they cannot come up again.
    EXPECT_TRUE(State().PreviousEventUnclaimedTasks.empty());
}

TEST_F(MiniEventsTasksControllerTests, WithoutAConfigurationNothingIsTrackedOrClaimable) {
    // Made directly, since Track would assign a configuration.
    MiniEventsTasksController c(State(), scope.Root());
    EXPECT_TRUE(c.Tasks().empty());
    EXPECT_EQ(c.GetCycleProgress(), (std::pair<std::int32_t, std::int32_t>{0, 0}));
    EXPECT_FALSE(c.HasCompletedQuestsOrCanClaimRewards());
    EXPECT_FALSE(c.AllTasksComplete());
    State().PreviousEventUnclaimedTasks["kills"] = {0};
    EXPECT_FALSE(c.HasPreviousEventUnclaimedRewards()) << "no previous event id";
}

}  // namespace
}  // namespace game
