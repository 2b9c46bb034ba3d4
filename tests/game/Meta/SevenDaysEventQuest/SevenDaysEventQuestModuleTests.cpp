/*
 * Pins down the rules of the ordinary quest: when days open, what a claim needs, how progress is
 * kept, when rewards are paid and what is reported. A typical test starts the quest, publishes
 * kills, moves the clock, claims, and then reads the state, the published events or the analytics.
 * Days are counted in steps of 24 hours from the start, and LastDay() is -1 when no day is
 * current. Two tests also watch the log, and one plants saved state before the module exists.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/Meta/SevenDaysEventQuest/SevenDaysEventQuestModule.h"
#include "game/Meta/Tasks/TaskEvents.h"
#include "game/Progress/Economy/Rewards/RewardEvents.h"
#include "tests/game/Meta/SevenDaysEventQuest/SevenDaysEventQuestFixture.h"

namespace {

using seven_days_test::At;
using seven_days_test::DayTaskRow;
using seven_days_test::LoggedLines;
using seven_days_test::SevenDaysQuests;

// Distinct ids make seven separate tasks, so one published kill completes all of them at once,
// whatever day is current. Together they are worth 70 points.
std::vector<std::vector<DayTaskRow>> SevenDaysOfOneKill() {
    std::vector<std::vector<DayTaskRow>> days;
    for (int d = 0; d < 7; ++d) days.push_back({{"Kill_" + std::to_string(d), 1, 10}});
    return days;
}

TEST(SevenDaysEventQuestModuleTests, DaysOpenEveryTwentyFourHoursFromTheStartMomentNotAtMidnight) {
    struct Case {
        engine::TimeSpan sinceStart;
        std::int32_t lastDay;
        bool finished;
    };
    // With a start at 18:00 on 6 May, 6 hours reach midnight and still give day 0, while 24 hours
    // give day 1. 6 * 24 + 23 = 167 hours is one hour short of the end and still day 6; at 168 no
    // day is current.
    const std::vector<Case> cases{
        {engine::TimeSpan::FromHours(0), 0, false},
        {engine::TimeSpan::FromHours(6), 0, false},  // past midnight, still day 0
        {engine::TimeSpan::FromHours(23.99), 0, false},
        {engine::TimeSpan::FromHours(24), 1, false},  // 18:00 the next day
        {engine::TimeSpan::FromHours(6 * 24 + 23), 6, false},
        {engine::TimeSpan::FromDays(7), -1, true},
    };
    // A quest starts only once, so each case needs a fixture of its own.
    for (const Case& c : cases) {
        SevenDaysQuests quests(SevenDaysOfOneKill(), {50});
        quests.Now() = At(2024, 5, 6, 18);
        game::SevenDaysEventQuestModule& quest = quests.Ordinary();
        ASSERT_TRUE(quest.TryStartEvent());
        EXPECT_EQ(quest.State().startDate, At(2024, 5, 6, 18));
        quests.Now() = At(2024, 5, 6, 18) + c.sinceStart;
        SCOPED_TRACE(c.sinceStart.TotalHours());
        EXPECT_EQ(quest.LastDay(), c.lastDay);
        EXPECT_EQ(quest.IsFinished(), c.finished);
        // Earlier days stay open beside the current one, so day 1 is active from LastDay() 1 up to
        // 6 and closes with the finish.
        EXPECT_EQ(quest.IsDayTasksActive(1), c.lastDay >= 1);
        EXPECT_EQ(quest.TryFinishEvent(), c.finished);
    }
}

TEST(SevenDaysEventQuestModuleTests, AClaimNeedsACompletedTaskOfAnOpenDayAndCountsOnce) {
    SevenDaysQuests quests({{{"Kill_A", 2, 30}}, {{"Kill_B", 1, 40}}}, {50, 100});
    game::SevenDaysEventQuestModule& quest = quests.Ordinary();
    quest.TryStartEvent();
    auto& claims = quests.scope.Published<game::QuestOrAchievementClaimedEvent>();
    // Two kills complete Kill_A and also Kill_B, because a task of a day not yet open counts ahead
    // unless its row says otherwise.
    quests.Kill(2);
    EXPECT_TRUE(quest.HasAnyReadyToClaimDayTask(1)) << "the red dot of a tab does not wait for its day";

    quest.Claim(1, "Kill_B");
    EXPECT_EQ(quest.State().points, 0) << "day 1 is not open yet";
    quest.Claim(0, "Kill_B");
    EXPECT_EQ(quest.State().points, 0) << "Kill_B is no task of day 0";
    quest.Claim(0, "Kill_A");
    quest.Claim(0, "Kill_A");
    EXPECT_EQ(quest.State().points, 30);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].Diff, 30);
    EXPECT_EQ(claims[0].Source, "SevenDaysEvent");

    quests.Now() += engine::TimeSpan::FromDays(1);
    quest.Claim(1, "Kill_B");
    EXPECT_EQ(quest.State().points, 70);
    EXPECT_EQ(quest.State().dayClaimedTasks.at(1), std::vector<std::string>{"Kill_B"});
    int firebase = 0;
    for (const auto& event : quests.scope.Analytics().Events) {
        if (event.name == "seven_days_quest") ++firebase;
    }
    // Of the five Claim calls two are accepted, and the refused ones must send no analytics.
    EXPECT_EQ(firebase, 2);
}

TEST(SevenDaysEventQuestModuleTests, ANotAccumulatedTaskCountsOnlyFromItsOwnDay) {
    SevenDaysQuests quests({{{"Kill_0", 100}},
                            {{"Kill_0", 100}},
                            {{"Kill_0", 100}},
                            {{"Late_Kill", 3, 10, true}, {"Early_Kill", 3, 10, false}}},
                           {50});
    game::SevenDaysEventQuestModule& quest = quests.Ordinary();
    quest.TryStartEvent();
    quests.Kill(3);
    quests.Now() += engine::TimeSpan::FromDays(3);
    // Early_Kill has counted the three kills of day 0 and is complete, while Late_Kill has ignored
    // them. The configuration lists Late_Kill first, so the order checked below comes from
    // sorting.
    const auto rows = quest.GetDayQuests(3);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Id(), "Early_Kill") << "completed rows first";
    EXPECT_TRUE(rows[0]->IsCompleted());
    EXPECT_EQ(rows[1]->Progress(), (game::IProgressableData::ProgressPair{0, 3}));
    quests.Kill(1);
    EXPECT_EQ(quest.Read(3, "Late_Kill"), 1) << "counting from day 3 on";
    EXPECT_EQ(quest.Read(0, "Kill_0"), 4) << "each day keeps its own progress of one task";
}

TEST(SevenDaysEventQuestModuleTests, StartingAfterTheModuleWasBuiltLeavesOneTrackerPerTask) {
    SevenDaysQuests quests({{{"Kill_A", 5}, {"Kill_B", 5}}, {{"Kill_A", 5}}}, {50});
    game::SevenDaysEventQuestModule& quest = quests.Ordinary();
    quests.Kill(2);
    // Trackers go by day and task: Kill_A and Kill_B on day 0 and Kill_A on day 1 make three. If
    // the start added new ones beside these, the single kill below would be counted twice.
    EXPECT_EQ(quest.ActiveTrackerCount(), 3u);
    ASSERT_TRUE(quest.TryStartEvent());
    EXPECT_EQ(quest.Read(0, "Kill_A"), 0) << "the start clears what was counted before it";
    EXPECT_EQ(quest.ActiveTrackerCount(), 3u);
    quests.Kill();
    EXPECT_EQ(quest.Read(0, "Kill_A"), 1) << "a kill counts once";
    EXPECT_EQ(quest.Read(1, "Kill_A"), 1);
    EXPECT_FALSE(quest.TryStartEvent()) << "started once";
}

TEST(SevenDaysEventQuestModuleTests, RewardsByPointsAreCollectedOnceTheirThresholdIsReached) {
    SevenDaysQuests quests({{{"Kill_A", 1, 120}}}, {50, 100, 150});
    game::SevenDaysEventQuestModule& quest = quests.Ordinary();
    quest.TryStartEvent();
    auto& cells = quests.scope.Published<game::RewardsClaimedEvent>();
    quests.Kill();
    quest.Claim(0, "Kill_A");
    // The pair holds the points and the highest threshold. 120 covers the rewards at 50 and 100
    // but not the one at 150.
    EXPECT_EQ(quest.TotalProgress(), (std::pair<std::int32_t, std::int32_t>{120, 150}));
    EXPECT_TRUE(quest.CanGetRewards(50));
    EXPECT_TRUE(quest.CanGetRewards(100));
    EXPECT_FALSE(quest.CanGetRewards(150));
    std::vector<game::AppliedRewardData> rewards;
    EXPECT_TRUE(quest.TryGetRewards(50, rewards));
    EXPECT_FALSE(rewards.empty());
    EXPECT_FALSE(quest.TryGetRewards(50, rewards)) << "collected once";
    // The refused call also empties the vector, which still held the rewards of the first call.
    EXPECT_TRUE(rewards.empty());
    EXPECT_FALSE(quest.TryGetRewards(120, rewards)) << "no reward at 120";
    EXPECT_EQ(quests.Coins(), 50);
    EXPECT_TRUE(quest.IsCollected(50));
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0].source, "SevenDayEventQuest");
    EXPECT_EQ(cells[0].rewards.at(0)->Count(), 50);
    EXPECT_TRUE(quest.HasCompletedQuestsOrCanClaimRewards()) << "100 is still collectable";
}

TEST(SevenDaysEventQuestModuleTests, AnUnclaimedTaskKeepsTheRedDotOnUntilTheLastDayHasPassed) {
    // 500 points are out of reach with 70 on offer, so only unclaimed tasks can turn the dot on.
    SevenDaysQuests quests(SevenDaysOfOneKill(), {500});
    game::SevenDaysEventQuestModule& quest = quests.Ordinary();
    quest.TryStartEvent();
    EXPECT_FALSE(quest.HasCompletedQuestsOrCanClaimRewards());
    quests.Now() += engine::TimeSpan::FromDays(2);
    quests.Kill();
    EXPECT_TRUE(quest.HasCompletedQuestsOrCanClaimRewards());
    quests.Now() += engine::TimeSpan::FromDays(4);
    EXPECT_TRUE(quest.HasCompletedQuestsOrCanClaimRewards()) << "day 6";
    quests.Now() += engine::TimeSpan::FromDays(1);
    EXPECT_FALSE(quest.HasCompletedQuestsOrCanClaimRewards()) << "finished";
}

TEST(SevenDaysEventQuestModuleTests, AClockBehindTheStartIsLoggedAndLeavesNoCurrentDayAndLosesNothing) {
    SevenDaysQuests quests({{{"Kill_A", 1, 30}}}, {20});
    game::SevenDaysEventQuestModule& quest = quests.Ordinary();
    quest.TryStartEvent();
    quests.Kill();
    quest.Claim(0, "Kill_A");
    // Subscribed after the start and the claim, so that just the lines caused by the clock are
    // counted. The three questions below must share a single line.
    LoggedLines log;
    quests.Now() -= engine::TimeSpan::FromHours(1);
    EXPECT_EQ(quest.LastDay(), -1);
    EXPECT_FALSE(quest.IsDayTasksActive(0));
    // The 30 points would cover the reward at 20, yet without a current day nothing is offered.
    EXPECT_FALSE(quest.HasCompletedQuestsOrCanClaimRewards());
    ASSERT_EQ(log.lines.size(), 1u) << "reported once, not at every ask";
    EXPECT_NE(log.lines[0].find("before the quest's start"), std::string::npos) << log.lines[0];
    EXPECT_EQ(quest.State().points, 30);
    quests.Now() += engine::TimeSpan::FromHours(2);
    EXPECT_EQ(quest.LastDay(), 0) << "the clock back in time";
}

TEST(SevenDaysEventQuestModuleTests, StagesAreReportedOnceAtTheStartTheRewardsAndTheFinish) {
    SevenDaysQuests quests(SevenDaysOfOneKill(), {10, 20});
    game::SevenDaysEventQuestModule& quest = quests.Ordinary();
    quest.TryStartEvent();
    quests.Kill();
    quest.Claim(0, "Kill_0");
    // The start reports stage 0, the thresholds 10 and 20 report 1 and 2, and the finish reports
    // 8. Reported stages are kept in loggedStages, so the repeated calls add nothing. The call for
    // 20 reports its stage although just 10 points were claimed.
    quest.OnRewardSetup(10);
    quest.OnRewardSetup(10);
    quest.OnRewardSetup(20);
    quests.Now() += engine::TimeSpan::FromDays(7);
    EXPECT_TRUE(quest.TryFinishEvent());
    EXPECT_TRUE(quest.TryFinishEvent());
    EXPECT_EQ(quests.Stages(), (std::vector<std::int32_t>{0, 1, 2, 8}));
    EXPECT_EQ(quest.State().loggedStages, (std::vector<std::int32_t>{0, 1, 2, 8}));
}

TEST(SevenDaysEventQuestModuleTests, SavedTasksTheConfigurationNoLongerListsAreKeptWithOneWarning) {
    SevenDaysQuests quests({{{"Kill_A", 1, 30}}}, {20});
    quests.Build();
    auto& state = quests.scope.Resolve<game::LazyState<game::SevenDaysEventQuestModuleState>>().Value();
    state.startDate = quests.Now();
    state.points = 70;
    state.gettedRewards = {20};
    state.dayProgress[0].progresses["Gone_Task"] = 4;
    state.dayProgress[9].progresses["Kill_A"] = 1;
    state.dayClaimedTasks[0] = {"Gone_Task"};
    // Listening begins before the module is first resolved, because the warning is raised while it
    // is built. One line has to cover both the missing task of day 0 and the whole day 9.
    LoggedLines log;
    game::SevenDaysEventQuestModule& quest = quests.Ordinary();
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("Gone_Task"), std::string::npos);
    EXPECT_EQ(quest.State().points, 70);
    EXPECT_TRUE(quest.IsCollected(20));
    EXPECT_EQ(quest.State().dayProgress.at(0).progresses.at("Gone_Task"), 4);
    // The leftovers stay in the state but are not listed: day 0 shows just Kill_A, and day 9 shows
    // nothing.
    EXPECT_EQ(quest.GetDayQuests(0).size(), 1u);
    EXPECT_TRUE(quest.GetDayQuests(9).empty());
}

}  // namespace
