/*
 * Runs the main quest module on short chains written as rows of id, needed kills and coin reward,
 * with optional fields for when and which kills count. Kills raise the progress of the quests, a
 * claim pays the current one and moves the chain on, and the tests read the result from the
 * module, the wallet and the recorded events. Saved progress is put in place before the module is
 * first asked for, since the current quest is worked out from it at start.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Data/Quests/Tasks/TaskBase.h"
#include "game/Meta/MainQuest/MainQuestModule.h"
#include "game/Meta/Tasks/IProgressableData.h"
#include "game/Meta/Tasks/TaskEvents.h"
#include "game/Meta/Tasks/TaskWrapperFactory.h"
#include "game/Progress/Economy/Rewards/RewardEvents.h"
#include "tests/game/Meta/MainQuest/Support/MainQuestScope.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using game::EnemyTag;
using main_quest_test::MainQuestRow;
using main_quest_test::MainQuestScope;

// A task kind no tracker counts.
class MainQuestTestsOtherTask final : public game::TaskBase {
public:
    // The last test searches the exception's text for this name, so the two strings must stay the
    // same.
    static constexpr std::string_view TypeName = "Tests.MainQuest.OtherTask";
    template <class V>
    void Visit(V& v) {
        TaskBase::Visit(v);
    }
};

TEST(MainQuestModuleTests, AClaimGrantsTheRewardReportsItAndMakesTheNextQuestCurrent) {
    MainQuestScope quests({{"Kill2", 2, 10}, {"Kill3", 3, 25}});
    game::MainQuestModule& module = quests.Module();
    // These are references to lists that grow as events are published. They are taken before the
    // first kill so that nothing is missed.
    auto& completed = quests.scope.Published<game::QuestOrAchievementCompletedEvent>();
    auto& claimed = quests.scope.Published<game::QuestOrAchievementClaimedEvent>();
    auto& rewards = quests.scope.Published<game::RewardsClaimedEvent>();

    quests.Kill();
    EXPECT_FALSE(module.CanClaimRewards());
    // At 1 of 2 a claim is ignored without an exception: the wallet stays at 0.
    module.ClaimRewards();
    EXPECT_EQ(quests.Coins(), 0);
    quests.Kill();
    EXPECT_TRUE(module.CanClaimRewards());
    // Completion is reported by the kill that reaches the count, before anything is claimed.
    EXPECT_EQ(completed.size(), 1u);

    module.ClaimRewards();
    EXPECT_EQ(quests.Coins(), 10);
    EXPECT_TRUE(module.IsCompletedAndClaimed(quests.Quest(0)));
    // The chain is compared by address: the current quest is the definition itself, not a copy.
    EXPECT_EQ(module.CurrentMainQuest(), &quests.Quest(1));
    ASSERT_EQ(claimed.size(), 1u);
    EXPECT_EQ(claimed[0].Source, "MainQuest");
    EXPECT_EQ(claimed[0].Diff, 0);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].source, "MainQuest");
    // The wallet reports the grant too; the quest's own events follow in order.
    std::vector<meta_test_support::FakeAnalyticsProvider::Event> events;
    // Keeps the two quest events in the order they were sent and drops whatever else the provider
    // recorded.
    for (const auto& event : quests.scope.Analytics().Events) {
        if (event.name == "QuestRewardCollected" || event.name == "main_quest") events.push_back(event);
    }
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "QuestRewardCollected");
    EXPECT_EQ(events[0].parameters.at("QuestId"), "Kill2");
    EXPECT_EQ(events[0].parameters.at("QuestType"), "MainQuest");
    EXPECT_EQ(events[0].networks, game::AnalyticsNetworkType::Tenjin);
    EXPECT_EQ(events[1].name, "main_quest");
    EXPECT_EQ(events[1].parameters.at("quest_name"), "Kill2");
    EXPECT_EQ(events[1].networks, game::AnalyticsNetworkType::Firebase);

    // The next quest counted from the start: one more kill completes it.
    EXPECT_EQ(module.Read(quests.Quest(1)), 2);
    quests.Kill();
    EXPECT_TRUE(module.CanClaimRewards());
    module.ClaimRewards();
    // 10 from the first quest and 25 from the second.
    EXPECT_EQ(quests.Coins(), 35);
    EXPECT_EQ(module.CurrentMainQuest(), nullptr);
    // With the chain finished there is no current quest, and a further claim leaves the 35 coins
    // as they are.
    module.ClaimRewards();
    EXPECT_EQ(quests.Coins(), 35);
}

TEST(MainQuestModuleTests, AQuestThatCountsOnlyWhileCurrentGainsNothingBefore) {
    // The fourth value makes the second quest count only while it is current. The first kill
    // completes "First" and leaves "Second" at 0; after the claim the next kill brings it to 1.
    MainQuestScope quests({{"First", 1, 10}, {"Second", 2, 10, true}});
    game::MainQuestModule& module = quests.Module();
    quests.Kill();
    EXPECT_EQ(module.Read(quests.Quest(1)), 0);
    module.ClaimRewards();
    quests.Kill();
    EXPECT_EQ(module.Read(quests.Quest(1)), 1);
}

TEST(MainQuestModuleTests, ASavedClaimLeavesItsQuestBehindAtStart) {
    MainQuestScope quests({{"First", 1, 10}, {"Second", 1, 10}});
    // The pair is the progress and the claimed flag. With the claim saved, the module starts on
    // the second quest.
    quests.State().Progress["First"] = {1, true};
    game::MainQuestModule& module = quests.Module();
    EXPECT_EQ(module.CurrentMainQuest(), &quests.Quest(1));
    quests.Kill();
    // The claimed quest keeps its saved 1; the kill went to the current one.
    EXPECT_EQ(module.Read(quests.Quest(0)), 1);
    EXPECT_TRUE(module.CanClaimRewards());
}

TEST(MainQuestModuleTests, ForceCompleteRaisesTheProgressToTheCountOnly) {
    MainQuestScope quests({{"Kill5", 5, 10}});
    game::MainQuestModule& module = quests.Module();
    module.ForceComplete(quests.Quest(0));
    EXPECT_EQ(module.Read(quests.Quest(0)), 5);
    EXPECT_TRUE(module.CanClaimRewards());
    // Write does not cap at the count, so 7 of 5 is stored, and the second forced completion must
    // not lower it to 5.
    module.Write(7, quests.Quest(0));
    module.ForceComplete(quests.Quest(0));
    EXPECT_EQ(module.Read(quests.Quest(0)), 7);
}

TEST(MainQuestModuleTests, TheCurrentRowCapsItsProgressAndCompletesThroughItsOwnAction) {
    MainQuestScope quests({{"Kill2", 2, 10}, {"Kill4", 4, 25}});
    game::MainQuestModule& module = quests.Module();
    for (int i = 0; i < 3; ++i) quests.Kill();
    // The three kills left this quest at 2, where its tracker stops. Writing 3 puts the stored
    // value above the count, so the row has to cap it: 3 of 2 reads as 2 of 2.
    module.Write(3, quests.Quest(0));
    std::shared_ptr<game::IProgressableData> row = module.GetCurrentQuestData();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Id(), "Kill2");
    EXPECT_EQ(row->Localizable(), quests.Quest(0).Task.Get());
    EXPECT_EQ(row->Progress(), (game::IProgressableData::ProgressPair{2, 2}));
    EXPECT_EQ(row->RewardCount(), 10);
    EXPECT_TRUE(row->IsCompleted());
    EXPECT_FALSE(row->IsClaimed());
    EXPECT_FALSE(row->LockedByAd());
    // The module leaves the claim to the screen.
    EXPECT_TRUE(row->TryClaim());
    // TryClaim agrees to the claim but pays nothing; the coins come from ClaimRewards.
    EXPECT_EQ(quests.Coins(), 0);
    module.ClaimRewards();

    row = module.GetCurrentQuestData();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Id(), "Kill4");
    // The second quest counted the same three kills from the start, hence 3 of 4.
    EXPECT_EQ(row->Progress(), (game::IProgressableData::ProgressPair{3, 4}));
    // The row's action works on the module's stored progress, raising it from 3 to the needed 4.
    row->ForceComplete().Invoke();
    EXPECT_EQ(module.Read(quests.Quest(1)), 4);
    module.ClaimRewards();
    EXPECT_EQ(module.GetCurrentQuestData(), nullptr);
}

TEST(MainQuestModuleTests, AKillTaskCountsTheKindsAndTheRevivesItNames) {
    // Created before the enemy, which needs a world to live in, and destroyed after it.
    testing_support::HeadlessWorld headless;
    engine::SceneObject& object = engine::SceneObject::Create("Boss");
    object.SetActive(false);
    game::Enemy& boss = object.AddComponent<game::Enemy>();
    boss.tag = EnemyTag::Boss;
    struct Case {
        MainQuestRow row;
        game::Enemy* enemy;
        bool byRevive;
        // The progress expected after a single kill. The rows need 5, so that kill cannot complete
        // a quest.
        std::int64_t counted;
    };
    // A row without tags accepts a kill that has no unit, while a row naming a kind needs a unit
    // that matches: a tank row gives 0 for the boss and 0 for null. A revive row counts the kill
    // only when the revive flag is set.
    const std::vector<Case> cases = {
        {{"Any", 5, 1}, nullptr, false, 1},
        {{"All", 5, 1, false, {EnemyTag::All}}, &boss, false, 1},
        {{"Bosses", 5, 1, false, {EnemyTag::Boss}}, &boss, false, 1},
        {{"Tanks", 5, 1, false, {EnemyTag::Tank}}, &boss, false, 0},
        {{"TanksNoUnit", 5, 1, false, {EnemyTag::Tank}}, nullptr, false, 0},
        {{"Revive", 5, 1, false, {}, true}, nullptr, false, 0},
        {{"ReviveKill", 5, 1, false, {}, true}, nullptr, true, 1},
    };
    for (const Case& c : cases) {
        // A fresh scope for each case starts its progress at 0, so no case adds to another.
        MainQuestScope quests({c.row});
        game::MainQuestModule& module = quests.Module();
        quests.Kill(c.enemy, c.byRevive);
        EXPECT_EQ(module.Read(quests.Quest(0)), c.counted) << c.row.id;
    }
    engine::Destroy(object);
}

TEST(MainQuestModuleTests, ATrackerThatLandsOnItsCountStopsCounting) {
    MainQuestScope quests({{"Kill2", 2, 10}});
    game::MainQuestModule& module = quests.Module();
    // The third and fourth kills come after the tracker has landed on 2 and add nothing.
    for (int i = 0; i < 4; ++i) quests.Kill();
    EXPECT_EQ(module.Read(quests.Quest(0)), 2);
}

TEST(MainQuestModuleTests, TheFactoryRefusesAKindNoTrackerCountsNamingIt) {
    MainQuestScope quests({});
    game::RegisterDefinitionType<MainQuestTestsOtherTask>();
    const MainQuestTestsOtherTask other;
    auto& factory = quests.scope.Resolve<game::TaskWrapperFactory>();
    // A normal return reaches FAIL. An exception of another type passes this catch and is reported
    // by gtest as a failure.
    try {
        (void)factory.Create(
            other, [] { return 0; }, [](std::int64_t) {}, {}, false);
        FAIL() << "no error";
    } catch (const engine::NotImplementedException& e) {
        EXPECT_NE(std::string(e.what()).find("Tests.MainQuest.OtherTask"), std::string::npos);
    }
}

}  // namespace
