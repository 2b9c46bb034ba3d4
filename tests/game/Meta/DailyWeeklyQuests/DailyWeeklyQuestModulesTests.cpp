/*
 * Runs the daily and the weekly quest modules side by side on the same tasks and milestones,
 * resolved from a scope with their real installers. A published kill moves the trackers of both
 * lists, while claims, points and taken milestones belong to the list they were made on. The tests
 * follow that path from a kill to a completed row, a claim, points, an open milestone and the
 * badge, and then through a reset back to zero.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/messaging/IPublisher.h"
#include "engine/messaging/MessagingRegistration.h"
#include "game/Battle/Units/EnemyEvents.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Quests/DailyQuestsConfig.h"
#include "game/Data/Quests/Tasks/KillMonstersTask.h"
#include "game/Data/Quests/WeeklyQuestsConfig.h"
#include "game/Meta/DailyWeeklyQuests/DailyQuestModuleState.h"
#include "game/Meta/DailyWeeklyQuests/DailyQuestsModule.h"
#include "game/Meta/DailyWeeklyQuests/DailyWeeklyQuestsInstaller.h"
#include "game/Meta/DailyWeeklyQuests/WeeklyQuestModule.h"
#include "game/Meta/DailyWeeklyQuests/WeeklyQuestModuleState.h"
#include "game/Meta/Tasks/TaskEvents.h"
#include "game/Meta/Tasks/TasksInstaller.h"
#include "game/Progress/Economy/Rewards/RewardEvents.h"
#include "game/Progress/Economy/Rewards/RewardsInstaller.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "tests/game/Progress/Support/EconomyScope.h"
#include "tests/game/Progress/Support/EconomyWorld.h"

namespace {

// Tests fill this by position, as in {"Kill", 2, 20, false, 150} for two kills, 20 points, no ad
// and 150 coins, so the order of the fields must not change.
struct TaskRow {
    std::string id;
    std::int32_t needed = 1;
    std::int32_t points = 20;
    bool adLocked = false;
    std::int32_t coins = 0;
};

// A root scope with a daily and a weekly list of kill tasks, milestones at the given points.
class QuestLists {
public:
    // Both configs are filled before Build runs, so the installed modules start from complete task
    // and milestone lists.
    QuestLists(const std::vector<TaskRow>& rows, const std::vector<std::int32_t>& milestones)
        : scope({std::string(game::DailyQuestModuleState::TypeName),
                 std::string(game::WeeklyQuestModuleState::TypeName)}) {
        coins = &scope.Records().Add(game::CoinsResource{});
        for (const TaskRow& row : rows) {
            game::KillMonstersTask task;
            task.neededCount = row.needed;
            task.points = row.points;
            task._watchAdToClaim = row.adLocked;
            // The pair points at the stored record, not at the local task, which is moved from and
            // gone after this pass of the loop. Both lists share that one record, and tests later
            // use it to look up progress.
            const auto& added = scope.Records().Add(std::move(task), row.id);
            game::TaskRewardPair pair;
            pair.Task = &added;
            // A row with zero coins leaves the resource unset, so claiming it gives points alone.
            if (row.coins > 0) {
                pair.RewardResourse = coins;
                pair.AmountResource = row.coins;
            }
            daily.tasks.push_back(pair);
            weekly.tasks.push_back(pair);
        }
        for (const std::int32_t points : milestones) {
            game::DailyWeeklyQuestsRewardData milestone;
            // Milestones carry a point threshold and no reward, which is enough to test opening
            // and taking them.
            milestone.points = points;
            daily.rewards.push_back(milestone);
            weekly.rewards.push_back(milestone);
        }
        scope.Extra = [this](engine::ContainerBuilder& builder) {
            world.Register(builder);
            builder.RegisterInstance(daily);
            builder.RegisterInstance(weekly);
            engine::RegisterMessageBrokers<game::EnemyKilledEvent, game::QuestOrAchievementClaimedEvent,
                                           game::QuestOrAchievementCompletedEvent, game::GetMaxRewardEvent,
                                           game::RewardsClaimedEvent>(builder,
                                                                      engine::MessageBrokerOptions{});
        };
        scope.Build(economy_test::EconomyWorld::WalletAndLocks(
            {&game::RewardsInstaller::InstallRewards, &game::TasksInstaller::InstallTasks,
             &game::DailyWeeklyQuestsInstaller::InstallDailyWeeklyQuests}));
    }

    game::DailyQuestsModule& Daily() { return scope.Resolve<game::DailyQuestsModule>(); }
    game::WeeklyQuestModule& Weekly() { return scope.Resolve<game::WeeklyQuestModule>(); }
    void Kill(int times = 1) {
        for (int i = 0; i < times; ++i)
            scope.Resolve<engine::IPublisher<game::EnemyKilledEvent>>().Publish(game::EnemyKilledEvent{});
    }
    // Returns the points gained and drops the applied rewards. A refused claim, for a task not
    // completed or already claimed, shows as 0.
    std::int32_t Claim(game::IDailyWeeklyQuestModule& list, const std::string& id) {
        std::vector<game::AppliedRewardData> rewards;
        return list.Claim(id, rewards);
    }

    economy_test::EconomyScope scope;
    economy_test::EconomyWorld world{scope};
    game::DailyQuestsConfig daily;
    game::WeeklyQuestsConfig weekly;
    const game::CoinsResource* coins = nullptr;
};

TEST(DailyWeeklyQuestModulesTests, ClaimsAddPointsOnceAndTheTopMilestoneIsAnnouncedOnlyByTheDailyList) {
    struct Case {
        std::int32_t points;
        std::size_t maxRewards;
    };
    // Five claims of 20 land exactly on the top milestone of 100 and announce it once, although
    // the weekly list gets there too. Five claims of 30 run 30, 60, 90, 120, 150, stepping over
    // 100, and no announcement is expected.
    for (const Case& c : std::vector<Case>{{20, 1}, {30, 0}}) {
        std::vector<TaskRow> rows;
        for (int i = 0; i < 5; ++i) rows.push_back({"Kill" + std::to_string(i), 1, c.points});
        QuestLists lists(rows, {20, 40, 60, 80, 100});
        auto& maxRewards = lists.scope.Published<game::GetMaxRewardEvent>();
        auto& claimed = lists.scope.Published<game::QuestOrAchievementClaimedEvent>();
        game::DailyQuestsModule& daily = lists.Daily();
        game::WeeklyQuestModule& weekly = lists.Weekly();
        EXPECT_EQ(lists.Claim(daily, "Kill0"), 0) << "not completed yet";
        lists.Kill();
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(lists.Claim(daily, "Kill" + std::to_string(i)), c.points);
            EXPECT_EQ(lists.Claim(weekly, "Kill" + std::to_string(i)), c.points);
        }
        EXPECT_EQ(lists.Claim(daily, "Kill0"), 0) << "claimed once";
        // The first number is the plain sum of points and is not capped at the top milestone: the
        // second case gives 150 of 100.
        EXPECT_EQ(daily.TotalProgress(), (std::pair<std::int32_t, std::int32_t>{5 * c.points, 100}));
        EXPECT_EQ(maxRewards.size(), c.maxRewards) << "points per task " << c.points;
        // Five tasks in two lists make ten events, so the two refused claims on Kill0 published
        // nothing. The loop claims daily before weekly, hence the sources at 0 and 1.
        ASSERT_EQ(claimed.size(), 10u);
        EXPECT_EQ(claimed[0].Diff, c.points);
        EXPECT_EQ(claimed[0].Source, "Daily");
        EXPECT_EQ(claimed[1].Source, "Weekly");
    }
}

TEST(DailyWeeklyQuestModulesTests, AMilestoneIsTakenOnceAndOnlyWhereOneIsConfigured) {
    // One claim of 50 points opens both milestones at once.
    QuestLists lists({{"Kill", 1, 50}}, {20, 40});
    game::DailyQuestsModule& daily = lists.Daily();
    std::vector<game::AppliedRewardData> rewards;
    EXPECT_FALSE(daily.TryGetRewards(20, rewards)) << "closed";
    lists.Kill();
    lists.Claim(daily, "Kill");
    EXPECT_TRUE(daily.HasCompletedQuestsOrCanClaimRewards()) << "open milestones light the badge";
    // The higher milestone is taken first on purpose: it does not need the lower one, nor does it
    // use it up, as the later take at 20 shows.
    EXPECT_TRUE(daily.TryGetRewards(40, rewards));
    EXPECT_TRUE(daily.IsCollected(40));
    EXPECT_FALSE(daily.TryGetRewards(40, rewards));
    // The 50 points would cover 30, so this is refused for want of a configured milestone and not
    // for want of points.
    EXPECT_FALSE(daily.TryGetRewards(30, rewards)) << "no milestone at 30";
    EXPECT_TRUE(daily.TryGetRewards(20, rewards));
    EXPECT_FALSE(daily.HasCompletedQuestsOrCanClaimRewards());
}

TEST(DailyWeeklyQuestModulesTests, AListWithoutMilestonesShowsZeroOfZeroAndAnnouncesNothing) {
    QuestLists lists({{"Kill", 1, 20}}, {});
    auto& maxRewards = lists.scope.Published<game::GetMaxRewardEvent>();
    game::DailyQuestsModule& daily = lists.Daily();
    lists.Kill();
    lists.Claim(daily, "Kill");
    // Points are still added up without milestones; only the target falls to 0.
    EXPECT_EQ(daily.TotalProgress(), (std::pair<std::int32_t, std::int32_t>{20, 0}));
    EXPECT_TRUE(maxRewards.empty());
}

TEST(DailyWeeklyQuestModulesTests, RowsSortReadyFirstAndCapTheirProgress) {
    QuestLists lists({{"Long", 10}, {"Short", 2}, {"Started", 5}}, {20});
    game::DailyQuestsModule& daily = lists.Daily();
    // Three kills leave Long at 3 of 10, Short past its 2 and Started at 3 of 5. The completed row
    // comes first, and the one at 60 % stands before the one at 30 %, unlike the config's order.
    lists.Kill(3);
    std::vector<std::string> order;
    for (const auto& row : daily.GetCurrentQuests()) order.push_back(row->Id());
    EXPECT_EQ(order, (std::vector<std::string>{"Short", "Started", "Long"}));
    EXPECT_EQ(daily.GetProgress(*lists.daily.tasks[1].Task.Get()),
              (game::IProgressableData::ProgressPair{2, 2}))
        << "a passed count shows as the target";
}

TEST(DailyWeeklyQuestModulesTests, AnAdLockedTaskLightsTheBadgeUntilItsRowIsSeen) {
    // The milestone at 100 is out of reach of a 20 point task, so the badge here can come only
    // from the task itself.
    QuestLists lists({{"Ad", 1, 20, true}}, {100});
    game::DailyQuestsModule& daily = lists.Daily();
    EXPECT_FALSE(daily.HasCompletedQuestsOrCanClaimRewards());
    lists.Kill();
    EXPECT_TRUE(daily.HasCompletedQuestsOrCanClaimRewards());
    const auto rows = daily.GetCurrentQuests();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0]->LockedByAd());
    // Seeing the row puts the badge out although the task is still unclaimed.
    rows[0]->OnSeen().Invoke();
    EXPECT_FALSE(daily.HasCompletedQuestsOrCanClaimRewards());
}

TEST(DailyWeeklyQuestModulesTests, AClaimGrantsItsResourceAndAResetStartsEveryTaskAgain) {
    QuestLists lists({{"Kill", 2, 20, false, 150}}, {20});
    game::DailyQuestsModule& daily = lists.Daily();
    lists.Kill(2);
    std::vector<game::AppliedRewardData> rewards;
    EXPECT_EQ(daily.Claim("Kill", rewards), 20);
    EXPECT_EQ(lists.scope.Resolve<game::GameResourcesModule>().Count(*lists.coins), 150);
    EXPECT_FALSE(rewards.empty());
    bool reported = false;
    for (const auto& event : lists.scope.Analytics().Events) {
        // The name is compared first because at() throws on a missing key, and other events need
        // not carry quest_name.
        if (event.name == "daily_quest" && event.parameters.at("quest_name") == "Kill") reported = true;
    }
    EXPECT_TRUE(reported) << "the daily list reports its claims as daily_quest";

    daily.Reset();
    EXPECT_EQ(daily.TotalProgress().first, 0);
    EXPECT_FALSE(daily.IsClaimed(*lists.daily.tasks[0].Task.Get()));
    EXPECT_EQ(daily.Read("Kill"), 0);
    // One kill after the reset reads 1 and not 3, so the two earlier kills are gone and the
    // claimed task is being tracked afresh.
    lists.Kill();
    EXPECT_EQ(daily.Read("Kill"), 1) << "its tracker counts again";
}

}  // namespace
