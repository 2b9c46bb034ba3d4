/*
 * Drives a FollowersLeaderboardTaskModule by hand through a season: kills are published as
 * messages, Tick opens or closes counting, and claims return points and publish events. PassList
 * builds the records, the config and a scope with the real reward and task installers, then hands
 * the module a fake pass whose purchase flag, remaining time and reset a test can change at any
 * point. Such a change to the remaining time shows only after the next Tick, while a purchase or a
 * reset shows at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "engine/messaging/IPublisher.h"
#include "engine/messaging/MessagingRegistration.h"
#include "game/Battle/Units/EnemyEvents.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Core/App/Meta/States/LazyState.h"
#include "game/Data/Quests/BattlePassTaskConfig.h"
#include "game/Data/Quests/Tasks/KillMonstersTask.h"
#include "game/Meta/DailyWeeklyQuests/FollowersLeaderboardTaskModule.h"
#include "game/Meta/Tasks/TaskEvents.h"
#include "game/Meta/Tasks/TaskWrapperFactory.h"
#include "game/Meta/Tasks/TasksInstaller.h"
#include "game/Progress/Economy/Rewards/RewardEvents.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/Economy/Rewards/RewardsInstaller.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Utils/Event.h"
#include "game/Utils/Random/SubtractiveRandom.h"
#include "tests/game/Progress/Support/EconomyScope.h"
#include "tests/game/Progress/Support/EconomyWorld.h"

namespace {

// The pass that owns the list: its id, a bought track or not, its season's time and its resets.
class FakePass final : public game::IQuestBattlePassModule {
public:
    const std::string& Id() const override { return id; }
    bool IsAnyPassPurchased() const override { return purchased; }
    engine::TimeSpan GetRemainingTime() const override { return remaining; }
    void Reset() override { resets.Invoke(); }
    // The subscription handed back is empty, so dropping it does not detach the handler. The
    // handler stays in resets as long as the pass lives, which is how Reset reaches the module.
    engine::Subscription OnReset(std::function<void()> handler) override {
        (void)resets.Add(std::move(handler));
        return {};
    }

    std::string id = "FollowersPass";
    bool purchased = false;
    engine::TimeSpan remaining = engine::TimeSpan::FromHours(5);
    game::Event<> resets;
};

// The order of the members matters: world is built from scope, and module comes last so that it is
// destroyed before the config, pass and random it was given.
class PassList {
public:
    // The first two numbers are how many tasks exist, the last two how many of each kind the list
    // may draw. Ids carry one running index, so PassList(5, 1, 3, 2) makes Free0 to Free4 and then
    // Paid5, not Paid0.
    PassList(int freeTasks, int paidTasks, std::int32_t freeCount, std::int32_t paidCount)
        : scope({std::string(game::FollowersLeaderboardTaskState::TypeName)}) {
        for (int i = 0; i < freeTasks + paidTasks; ++i) {
            game::KillMonstersTask task;
            task.neededCount = 1;
            task.points = 10;
            task._battlePass = i >= freeTasks;
            game::TaskRewardPair pair;
            pair.Task =
                &scope.Records().Add(std::move(task), (i < freeTasks ? "Free" : "Paid") + std::to_string(i));
            config.tasks.push_back(pair);
        }
        config._freeTasksCount = freeCount;
        config._bpTasksCount = paidCount;
        // Extra has to be set before Build, because the brokers and the state provider it
        // registers are resolved from the root scope right afterwards.
        scope.Extra = [this](engine::ContainerBuilder& builder) {
            world.Register(builder);
            engine::RegisterMessageBrokers<game::EnemyKilledEvent, game::QuestOrAchievementClaimedEvent,
                                           game::QuestOrAchievementCompletedEvent, game::GetMaxRewardEvent,
                                           game::RewardsClaimedEvent>(builder,
                                                                      engine::MessageBrokerOptions{});
            game::MetaModuleRegistration::RegisterDefaultStateProvider<game::FollowersLeaderboardTaskState>(
                builder);
        };
        scope.Build(economy_test::EconomyWorld::WalletAndLocks(
            {&game::RewardsInstaller::InstallRewards, &game::TasksInstaller::InstallTasks}));
        auto& root = scope.Root();
        // The module is constructed here rather than resolved, so that it takes this config, the
        // fake pass and a random with a fixed seed, which keeps the draw the same from run to run.
        module = std::make_unique<game::FollowersLeaderboardTaskModule>(
            root.Resolve<game::LazyState<game::FollowersLeaderboardTaskState>>(), &config,
            game::DailyWeeklyQuestListCore::Services{
                root.Resolve<game::TaskWrapperFactory>(), root.Resolve<game::IDefinitionsProvider>(),
                root.Resolve<game::GameResourcesModule>(), root.Resolve<game::RewardsApplier>(),
                root.Resolve<game::IAnalyticsProvider>(),
                root.Resolve<engine::IPublisher<game::QuestOrAchievementClaimedEvent>>(),
                root.Resolve<engine::IPublisher<game::RewardsClaimedEvent>>(),
                root.Resolve<engine::IPublisher<game::GetMaxRewardEvent>>()},
            pass, random);
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> ids;
        for (const auto* pair : module->CurrentTasks()) ids.push_back(pair->Task.Id());
        return ids;
    }
    // With neededCount at 1, a single published kill completes each task whose tracker is running.
    void Kill() {
        scope.Resolve<engine::IPublisher<game::EnemyKilledEvent>>().Publish(game::EnemyKilledEvent{});
    }

    economy_test::EconomyScope scope;
    economy_test::EconomyWorld world{scope};
    game::BattlePassTaskConfig config;
    FakePass pass;
    game::SubtractiveRandom random{7};
    std::unique_ptr<game::FollowersLeaderboardTaskModule> module;
};

bool IsFree(const std::string& id) {
    return id.rfind("Free", 0) == 0;
}

TEST(BattlePassTaskModuleTests, AFreeTaskLeadsThenThePaidOnesThenTheOtherFreeOnes) {
    // Only one paid task exists for a quota of two, so the list holds 3 free + 1 paid = 4 rows,
    // and the shortage is not filled up with free tasks.
    PassList list(5, 1, 3, 2);
    const auto shown = list.Shown();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_TRUE(IsFree(shown[0]));
    EXPECT_FALSE(IsFree(shown[1]));
    EXPECT_TRUE(IsFree(shown[2]) && IsFree(shown[3]));
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), 4u) << "drawn without repetition";
}

TEST(BattlePassTaskModuleTests, AListWithoutFreeTasksShowsItsPaidOnes) {
    // The free quota of 2 finds nothing to draw and the paid quota takes 2 of 3, so the missing
    // leading free task neither blocks the list nor leaves a gap.
    PassList list(0, 3, 2, 2);
    EXPECT_EQ(list.Shown().size(), 2u);
}

TEST(BattlePassTaskModuleTests, TrackersRunOnlyWhileTheSeasonDoesAndPaidTasksNeedABoughtTrack) {
    PassList list(1, 1, 1, 1);
    list.Kill();
    EXPECT_FALSE(list.module->HasCompletedQuestsOrCanClaimRewards()) << "inactive until the first tick";
    list.module->Tick();
    EXPECT_TRUE(list.module->IsActive());
    // This kill also completes the paid task although no track is bought: the purchase decides
    // whether a row is unlocked, not whether it counts.
    list.Kill();
    for (const auto& row : list.module->GetCurrentQuests()) {
        const auto* passRow = dynamic_cast<const game::BattlePassQuestData*>(row.get());
        ASSERT_NE(passRow, nullptr);
        EXPECT_TRUE(row->IsCompleted());
        EXPECT_EQ(passRow->IsUnlocked, !passRow->IsBpQuest);
    }
    auto& claimed = list.scope.Published<game::QuestOrAchievementClaimedEvent>();
    std::vector<game::AppliedRewardData> rewards;
    EXPECT_EQ(list.module->Claim("Free0", rewards), 10);
    ASSERT_EQ(claimed.size(), 1u);
    EXPECT_EQ(claimed[0].Source, "FollowersPass");
    EXPECT_FALSE(list.module->HasCompletedQuestsOrCanClaimRewards()) << "the paid task waits for a track";
    // The paid task was completed earlier, so buying the track makes it claimable without another
    // kill or Tick.
    list.pass.purchased = true;
    EXPECT_TRUE(list.module->HasCompletedQuestsOrCanClaimRewards());

    // A default TimeSpan is zero, which means the season is over.
    list.pass.remaining = engine::TimeSpan();
    list.module->Tick();
    EXPECT_FALSE(list.module->IsActive());
    list.pass.Reset();
    EXPECT_EQ(list.module->Read("Free0"), 0) << "the pass's reset clears the list";
    list.Kill();
    EXPECT_EQ(list.module->Read("Free0"), 0) << "no season, no counting";
}

}  // namespace
