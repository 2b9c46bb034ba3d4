/*
 * Exercises the date-bound variant of the quest, and the refusal of configurations that cannot
 * run. A run test fills a fixture with kill tasks and point thresholds, sets its clock, obtains
 * the module and then starts, kills and claims. Kills arrive as published events, so the module
 * has to exist before they are sent. The ordinary quest appears as a contrast: it forfeits what is
 * unclaimed at its end, while the limited one still pays it out.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/TimeSpan.h"
#include "game/Meta/SevenDaysEventQuest/LimitedEventSevenDaysEventQuestConfig.h"
#include "game/Meta/SevenDaysEventQuest/LimitedEventSevenDaysEventQuestModule.h"
#include "game/Meta/SevenDaysEventQuest/SevenDaysEventQuestConfig.h"
#include "tests/game/Meta/SevenDaysEventQuest/SevenDaysEventQuestFixture.h"

namespace {

using seven_days_test::At;
using seven_days_test::SevenDaysQuests;

TEST(LimitedEventSevenDaysEventQuestModuleTests, ItRunsStrictlyBetweenItsDatesWithDaysFromItsStartDate) {
    struct Case {
        engine::DateTime now;
        bool unlocked;
        bool starts;
        std::int32_t lastDay;
    };
    // The window runs from 1 June 12:00 to 8 June 12:00. At 3 June 09:00, 45 hours have passed
    // since StartDate, which is one full step of 24 hours, so the last open day is 1. One minute
    // before the end it is 6, although the fixture lists tasks for two days only.
    const std::vector<Case> cases{
        {At(2024, 6, 1, 12), false, false, -1},  // exactly StartDate: still locked
        {At(2024, 6, 3, 9), true, true, 1},      // day 2 opens at 12:00 that day
        {At(2024, 6, 8, 11, 59), true, true, 6},
        {At(2024, 6, 8, 12), true, false, -1},  // exactly EndDate: too late to start
    };
    for (const Case& c : cases) {
        SevenDaysQuests quests({{{"Kill_A"}}, {{"Kill_B"}}}, {50});
        quests.Now() = c.now;
        auto& quest = quests.Limited();
        SCOPED_TRACE(c.now.ToString());
        EXPECT_EQ(quest.IsUnlocked(), c.unlocked);
        EXPECT_EQ(quest.TryStartEvent(), c.starts);
        if (!c.starts) continue;
        // The recorded start is the configured StartDate and not the moment of the call, so a
        // player who joins late finds the earlier days already open.
        EXPECT_EQ(quest.State().startDate, At(2024, 6, 1, 12));
        EXPECT_EQ(quest.LastDay(), c.lastDay);
        EXPECT_TRUE(quest.IsDayTasksActive(1));
        quests.Now() = At(2024, 6, 8, 12);
        EXPECT_TRUE(quest.IsFinished()) << "finished at EndDate";
    }
}

TEST(LimitedEventSevenDaysEventQuestModuleTests, ARecordOfAnEarlierRunCountsAsNotStartedAndTheStartClearsIt) {
    SevenDaysQuests quests({{{"Kill_A"}}}, {50});
    quests.Now() = At(2024, 6, 2, 8);
    // The old record has to be written between Build and the first Limited(), so that the module
    // is constructed over it. Limited() calls Build again, and the values set here must survive
    // that.
    quests.Build();
    auto& state =
        quests.scope.Resolve<game::LazyState<game::LimitedSevenDaysEventQuestModuleState>>().Value();
    state.startDate = At(2024, 3, 1, 12);
    state.points = 90;
    state.gettedRewards = {50};
    auto& quest = quests.Limited();
    EXPECT_FALSE(quest.IsStarted());
    EXPECT_FALSE(quest.CanShowWindow());
    ASSERT_TRUE(quest.TryStartEvent());
    EXPECT_EQ(quest.State().points, 0);
    EXPECT_TRUE(quest.State().gettedRewards.empty());
    EXPECT_TRUE(quest.CanShowWindow());
    quest.SetWindowShown(true);
    EXPECT_FALSE(quest.CanShowWindow()) << "once per launch";
}

TEST(LimitedEventSevenDaysEventQuestModuleTests,
     AfterItsEndTheUnclaimedTasksAreClaimedAndTheReachedRewardsGrantedOnce) {
    SevenDaysQuests quests(
        {{{"Kill_Claimed", 1, 80}, {"Kill_A", 1, 30}, {"Kill_B", 1, 30}, {"Kill_Open", 5, 100}}}, {100, 200});
    quests.Now() = At(2024, 6, 2, 8);
    auto& quest = quests.Limited();
    ASSERT_TRUE(quest.TryStartEvent());
    // One kill advances all four tasks: three complete, while Kill_Open stands at 1 of 5 and must
    // add nothing later.
    quests.Kill();
    quest.Claim(0, "Kill_Claimed");
    EXPECT_FALSE(quest.CanCollectRewardsAfterEventFinish()) << "still running";
    EXPECT_TRUE(quest.CollectRewardsAfterEventFinish().first.empty());
    EXPECT_EQ(quest.State().points, 80);

    quests.Now() = At(2024, 6, 8, 12);
    EXPECT_TRUE(quest.CanCollectRewardsAfterEventFinish());
    // 80 points were claimed by hand and the two tasks left complete add 30 + 30. 140 reaches the
    // threshold of 100 but not 200, so one reward is paid. The total is already there after the
    // query, before the collecting call.
    EXPECT_EQ(quest.State().points, 140) << "the two completed tasks were claimed";
    const auto [previews, granted] = quest.CollectRewardsAfterEventFinish();
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(previews[0].Count, 100);
    EXPECT_FALSE(granted.empty());
    EXPECT_EQ(quests.Coins(), 100);
    EXPECT_FALSE(quest.IsCollected(200));
    EXPECT_FALSE(quest.CanCollectRewardsAfterEventFinish()) << "the pop-up does not come again";
}

TEST(LimitedEventSevenDaysEventQuestModuleTests, AnOrdinaryQuestLosesWhatWasUnclaimedAtItsEnd) {
    SevenDaysQuests quests({{{"Kill_A", 1, 150}}}, {100});
    auto& quest = quests.Ordinary();
    quest.TryStartEvent();
    quests.Kill();
    quests.Now() += engine::TimeSpan::FromDays(7);
    quest.Claim(0, "Kill_A");
    EXPECT_EQ(quest.State().points, 0) << "no open day once finished";
    EXPECT_FALSE(quest.TryStartEvent()) << "never again";
}

TEST(LimitedEventSevenDaysEventQuestModuleTests, AConfigurationThatCannotRunIsRefusedNamingItsField) {
    struct Case {
        std::string expected;
        std::function<void(SevenDaysQuests&)> spoil;
        bool limited;
    };
    // 86399 seconds is one second short of a day, so no whole day fits. The missing task is
    // appended after Kill_A, hence index 1 in the expected path.
    const std::vector<Case> cases{
        {"SevenDaysEventQuestConfig.Rewards", [](SevenDaysQuests& q) { q.ordinary.Rewards.clear(); }, false},
        {"SevenDaysEventQuestConfig.DaysCount",
         [](SevenDaysQuests& q) { q.ordinary.Duration = game::SerializedTime(86399); }, false},
        {"SevenDaysEventQuestConfig.AllDaysTasks[0].Tasks[1].Task",
         [](SevenDaysQuests& q) {
             game::DayTask missing;
             missing.Task = game::DefinitionRef<game::TaskBase>("No_Such_Task", nullptr);
             q.ordinary.AllDaysTasks[0].Tasks.push_back(missing);
         },
         false},
        {"LimitedEventSevenDaysEventQuestConfig.EndDate",
         [](SevenDaysQuests& q) { q.limited.EndDate = q.limited.StartDate; }, true},
    };
    for (const Case& c : cases) {
        SevenDaysQuests quests({{{"Kill_A"}}}, {50});
        c.spoil(quests);
        SCOPED_TRACE(c.expected);
        // Only the expected exception type is caught: another type escapes and fails the test
        // through the framework, and a Validate that returns reaches ADD_FAILURE.
        try {
            if (c.limited) {
                quests.limited.Validate();
            } else {
                quests.ordinary.Validate(game::SevenDaysEventQuestConfig::TypeName);
            }
            ADD_FAILURE() << "accepted";
        } catch (const engine::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
    // The same rows unspoiled must pass, which shows that the refusals above came from the change
    // made in each case.
    SevenDaysQuests sound({{{"Kill_A"}}}, {50});
    EXPECT_NO_THROW(sound.ordinary.Validate(game::SevenDaysEventQuestConfig::TypeName));
    EXPECT_NO_THROW(sound.limited.Validate());
}

}  // namespace
