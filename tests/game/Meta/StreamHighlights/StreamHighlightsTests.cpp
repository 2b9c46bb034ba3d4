/*
 * Tests task progress, ranks and platform achievements of the stream highlights feature at three
 * levels. The first fixture builds a task controller over a bare state and checks step targets,
 * claims and category order. The second resolves the whole module and checks how points become
 * ranks and effect stacks. The last test joins the module to a sign-in client and a scripted
 * platform, so a completed step travels from controller to message, service and finally report. In
 * each setup the records, saves and extra registrations come before Build, and the controller or
 * module is made after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/messaging/EventChannel.h"
#include "engine/messaging/MessagingRegistration.h"
#include "engine/platform/Platform.h"
#include "game/Battle/Units/EnemyEvents.h"
#include "game/Core/App/Starters/IAfterAuthStartable.h"
#include "game/Core/Social/GooglePlaySocialClient.h"
#include "game/Data/Booster/BoosterEffectEvents.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Quests/Tasks/KillMonstersTask.h"
#include "game/Meta/SocialAchievements/SocialAchievementService.h"
#include "game/Meta/SocialAchievements/SocialAchievementsInstaller.h"
#include "game/Meta/StreamHighlights/StreamHighlightsCategory.h"
#include "game/Meta/StreamHighlights/StreamHighlightsConfig.h"
#include "game/Meta/StreamHighlights/StreamHighlightsInstaller.h"
#include "game/Meta/StreamHighlights/StreamHighlightsModule.h"
#include "game/Meta/StreamHighlights/StreamHighlightsModuleState.h"
#include "game/Meta/Tasks/TaskEvents.h"
#include "game/Meta/Tasks/TasksInstaller.h"
#include "game/Progress/Economy/Rewards/RewardEvents.h"
#include "game/Progress/Economy/Rewards/RewardsInstaller.h"
#include "tests/game/Progress/Support/EconomyScope.h"
#include "tests/game/Progress/Support/EconomyWorld.h"
#include "tests/support/HeadlessWorld.h"

namespace game {
namespace {

// A kill task without a target of its own (its steps carry the targets).
KillMonstersTask NamedTask(std::string id) {
    KillMonstersTask task;
    // The asset name serves as the task's id, which keys the saved progress and starts the
    // achievement ids.
    task.SetAssetName(std::move(id));
    return task;
}

// A task of `task` with steps needing the given counts; a step's platform achievement is named
// "<task>_<step>".
StreamHighlightsTask TaskWithSteps(const TaskBase& task, std::vector<std::int32_t> counts) {
    StreamHighlightsTask result;
    result.Task = task;
    // Counts are each step's own share, not running totals; the controller adds them up. Every
    // step gets a distinct achievement, so a triggered id tells which step completed.
    for (std::size_t s = 0; s < counts.size(); ++s) {
        ProgressiveTaskStep step;
        step.NeededCount = counts[s];
        step._googlePlayAchievement =
            Optional<SocialAchievement>(SocialAchievement{task.Id() + "_" + std::to_string(s)}, true);
        result.Steps.push_back(std::move(step));
    }
    return result;
}

StreamHighlightsCategory Category(std::int32_t priority, std::vector<StreamHighlightsTask> tasks) {
    StreamHighlightsCategory category;
    category.Priority = priority;
    category.Tasks = std::move(tasks);
    return category;
}

class ControllerFixture : public ::testing::Test {
protected:
    ControllerFixture() {
        // Added before Build, with pointers kept so that the tests can name these same records in
        // step rewards.
        coins = &scope.Records().Add(CoinsResource{});
        crystals = &scope.Records().Add(CrystalsResource{});
        // Assigned before Build, which calls it while the container can still take registrations.
        // The kill broker matters as well as the achievement ones: kills reach the controller's
        // trackers through it.
        scope.Extra = [this](engine::ContainerBuilder& builder) {
            world.Register(builder);
            engine::RegisterMessageBrokers<SocialAchievementTriggered, QuestOrAchievementCompletedEvent,
                                           QuestOrAchievementClaimedEvent, RewardsClaimedEvent,
                                           EnemyKilledEvent>(builder, engine::MessageBrokerOptions{});
        };
        scope.Build(economy_test::EconomyWorld::WalletAndLocks(
            {&RewardsInstaller::InstallRewards, &TasksInstaller::InstallTasks}));
        // Keeps just the id of each triggered step, in the order of the messages, so tests can
        // compare plain strings.
        subscription = scope.Resolve<engine::ISubscriber<SocialAchievementTriggered>>().Subscribe(
            [this](const SocialAchievementTriggered& m) {
                triggeredIds.push_back(m.AchievementEntity->GooglePlayAchievement().Value().Id);
            });
    }
    std::unique_ptr<StreamHighlightsTaskController> Make(
        const std::vector<StreamHighlightsCategory*>& categories) {
        // The controller writes into the fixture's own state, so a test can inspect a step or mark
        // it claimed without going through Claim. The name given here comes back as the Source of
        // claim messages.
        return std::make_unique<StreamHighlightsTaskController>(state, "StreamHighlights", scope.Root(),
                                                                categories);
    }
    std::vector<std::string> Triggered() const { return triggeredIds; }

    economy_test::EconomyScope scope;
    economy_test::EconomyWorld world{scope};
    StreamHighlightsModuleState state;
    const CoinsResource* coins = nullptr;
    const CrystalsResource* crystals = nullptr;
    std::vector<std::string> triggeredIds;
    // Declared after triggeredIds and scope, so it is destroyed before both the list its handler
    // fills and the broker behind it.
    engine::Subscription subscription;
};

TEST_F(ControllerFixture, StepTargetsCountFromTheStartOfTheTaskAndCompletedStepsTriggerTheirAchievement) {
    const KillMonstersTask kills = NamedTask("kills");
    StreamHighlightsCategory category = Category(0, {TaskWithSteps(kills, {10, 20, 30})});
    category.SetAssetName("combat");
    auto controller = Make({&category});
    const StreamHighlightsTask& task = *controller->Tasks().at(0);
    // A target adds the counts of the steps before it: 10, then 10 + 20 = 30, then 30 + 30 = 60.
    // One total counted from the start of the task can therefore be compared with any step.
    EXPECT_EQ(controller->GetNeededCountForTask(task, 0), 10);
    EXPECT_EQ(controller->GetNeededCountForTask(task, 1), 30);
    EXPECT_EQ(controller->GetNeededCountForTask(task, 2), 60);
    EXPECT_TRUE(state.Progress.contains("kills")) << "every task gets its list of steps";

    // Clears the changed flag first, so that IsChanged below can be put down to the writes alone.
    state.AcceptChanges();
    controller->Write(task, 0, 35);
    controller->Write(task, 1, 35);
    controller->Write(task, 2, 35);
    EXPECT_TRUE(state.IsChanged());
    // 35 reaches the targets 10 and 30 but not 60, so two of the three writes complete a step and
    // send a message.
    EXPECT_EQ(Triggered(), (std::vector<std::string>{"kills_0", "kills_1"}));
    EXPECT_TRUE(state.Find("kills", 1)->IsCompleted);
    EXPECT_FALSE(state.Find("kills", 2)->IsCompleted);
    // The current step is the first one not claimed, whatever is completed. After the last claim
    // the index equals the step count, 3 here, so callers must not index Steps with it unchecked.
    EXPECT_EQ(controller->GetCurrentStepIndex(task), 0) << "completed but not claimed";

    state.At("kills", 0).IsClaimed = true;
    EXPECT_EQ(controller->GetCurrentStepIndex(task), 1);
    state.At("kills", 1).IsClaimed = true;
    EXPECT_EQ(controller->GetCurrentStepIndex(task), 2);

    controller->Write(task, 1, 40);  // a step already completed is not triggered again
    EXPECT_EQ(Triggered().size(), 2u);
    // The step stands at 35 of 60, so this completes it without the count, and the message is sent
    // just as for a normal completion.
    controller->ForceComplete(task, 2);
    EXPECT_EQ(Triggered().back(), "kills_2");
    state.At("kills", 2).IsClaimed = true;
    EXPECT_EQ(controller->GetCurrentStepIndex(task), 3);
}

TEST_F(ControllerFixture, KillsAdvanceEveryLiveStepAndOneClaimCollectsEveryReadyStepWithItsRewardsMerged) {
    const KillMonstersTask kills = NamedTask("kills");
    const KillMonstersTask more = NamedTask("more");
    // Running targets are 10 and 60 here, and 3 for the second task, so 12 kills finish one step
    // of each.
    StreamHighlightsTask first = TaskWithSteps(kills, {10, 50});
    first.Steps[0].Rewards = {ResourceRewardData(*coins, 100, Grade::Epic),
                              ResourceRewardData(*crystals, 5, Grade::Rare)};
    StreamHighlightsTask second = TaskWithSteps(more, {3});
    second.Steps[0].Rewards = {ResourceRewardData(*coins, 50, Grade::Common)};
    StreamHighlightsCategory category = Category(0, {first, second});
    category.SetAssetName("combat");
    auto controller = Make({&category});
    EXPECT_EQ(controller->ActiveTaskCount(), 3u) << "one tracker per step";
    auto& claimed = scope.Published<QuestOrAchievementClaimedEvent>();
    int updates = 0;
    const auto listening = controller->OnQuestUpdated.Subscribe([&] { ++updates; });

    auto& killed = scope.Resolve<engine::IPublisher<EnemyKilledEvent>>();
    for (int i = 0; i < 12; ++i) killed.Publish(EnemyKilledEvent{});
    const StreamHighlightsTask& a = *controller->Tasks().at(0);
    const StreamHighlightsTask& b = *controller->Tasks().at(1);
    // Each step keeps a count of its own and Read gives the raw number, even 12 for a step that
    // needs 10; the cap is applied by GetProgress.
    EXPECT_EQ(controller->Read(a, 0), 12);
    EXPECT_EQ(controller->Read(a, 1), 12);
    EXPECT_EQ(controller->GetProgress(a, 0), (IProgressableData::ProgressPair{10, 10}))
        << "capped at the target";
    EXPECT_EQ(controller->GetProgress(a, 1), (IProgressableData::ProgressPair{12, 60}));
    EXPECT_TRUE(controller->CanClaimTask(a));
    EXPECT_TRUE(controller->CanClaimTask(b));
    EXPECT_GT(updates, 0);

    std::vector<AppliedRewardData> granted;
    controller->Claim(granted);
    EXPECT_TRUE(controller->IsClaimed(a, 0));
    EXPECT_TRUE(controller->IsClaimed(b, 0));
    EXPECT_FALSE(controller->IsClaimed(a, 1));
    ASSERT_EQ(claimed.size(), 2u);
    EXPECT_EQ(claimed[0].Diff, 0);
    EXPECT_EQ(claimed[0].Source, "StreamHighlights");
    ASSERT_EQ(granted.size(), 2u);
    // Coins of 100 and 50 merge although their grades differ, Epic and Common; the crystals keep
    // an entry of their own.
    EXPECT_EQ(granted[0].SingleReward.count, 150) << "coins of both steps, in one entry";
    EXPECT_EQ(granted[1].SingleReward.count, 5);
    EXPECT_FALSE(controller->CanClaimTask(b));

    // granted still holds two entries going in, so Claim has to empty the list it is given even
    // when nothing is ready.
    controller->Claim(granted);
    EXPECT_TRUE(granted.empty());
}

TEST_F(ControllerFixture, CategoriesRunInAscendingPriorityAndMayNotShareAnId) {
    const KillMonstersTask a = NamedTask("a"), b = NamedTask("b"), c = NamedTask("c");
    StreamHighlightsCategory late = Category(5, {TaskWithSteps(a, {1})});
    late.SetAssetName("late");
    StreamHighlightsCategory early = Category(1, {TaskWithSteps(b, {1}), TaskWithSteps(c, {1})});
    early.SetAssetName("early");
    StreamHighlightsCategory alsoEarly = Category(1, {});
    alsoEarly.SetAssetName("also early");
    // Priorities 5, 1, 1 come out as early, also early, late. Tasks follow their categories and
    // keep their own order inside one, so b and c precede a.
    auto controller = Make({&late, &early, &alsoEarly});
    std::vector<std::string> order;
    for (const StreamHighlightsTask* task : controller->Tasks()) order.push_back(task->Id());
    EXPECT_EQ(order, (std::vector<std::string>{"b", "c", "a"}));
    ASSERT_EQ(controller->Categories().size(), 3u);
    EXPECT_EQ(controller->Categories()[1]->Id(), "also early") << "equal priorities keep their order";

    StreamHighlightsCategory twin = Category(9, {});
    twin.SetAssetName("early");
    // The differing priority does not help: ids are compared across the categories, and a repeat
    // stops the controller from being constructed.
    EXPECT_THROW(Make({&early, &twin}), engine::InvalidOperationException);
}

// The achievements module over ranks of the given (tier, points, stacks), with a stat effect.
class RanksFixture : public ::testing::Test {
protected:
    void Build(const std::vector<StreamHighlightsRank>& ranks, std::int32_t savedPoints = 0) {
        // A negative value, which makes the text from GetAppliedEffectCount start with a minus
        // sign.
        effect.value = -1;
        config.Progression = ranks;
        config.AppliedEffect = &effect;
        // The save has to be written before Build, so that the module is created from these
        // points; CurrentRank 0 leaves the climb to the module. With 0 points no save is written
        // at all.
        if (savedPoints > 0) {
            scope.Meta().WriteSaveText(StreamHighlightsModuleState::TypeName,
                                       R"({"Progress":{},"TimePerTask":{},"Points":)" +
                                           std::to_string(savedPoints) + R"(,"CurrentRank":0})");
        }
        scope.Extra = [this](engine::ContainerBuilder& builder) {
            economy.Register(builder);
            builder.RegisterInstance(config);
            engine::RegisterMessageBrokers<SocialAchievementTriggered, QuestOrAchievementCompletedEvent,
                                           QuestOrAchievementClaimedEvent, RewardsClaimedEvent,
                                           EnemyKilledEvent, ApplyBoosterEffectEvent>(
                builder, engine::MessageBrokerOptions{});
        };
        scope.Build(economy_test::EconomyWorld::WalletAndLocks(
            {&RewardsInstaller::InstallRewards, &TasksInstaller::InstallTasks,
             &StreamHighlightsInstaller::InstallStreamHighlights}));
    }
    StreamHighlightsModule& Module() { return scope.Resolve<StreamHighlightsModule>(); }

    economy_test::EconomyScope scope{{std::string(StreamHighlightsModuleState::TypeName)}};
    economy_test::EconomyWorld economy{scope};
    ParamModificatorBoosterData effect;
    StreamHighlightsConfig config;
};

using Tier = StreamHighlightsRankType;

TEST_F(RanksFixture, APointsChangeRaisesOneRankAndCarriesTheRemainder) {
    // Each entry reads stacks, points needed, tier, and the points are the cost of entering that
    // rank from the one before.
    Build({{0, 0, Tier::Default}, {1.5f, 100, Tier::Silver}, {2, 100, Tier::Silver}, {4, 100, Tier::Gold}});
    StreamHighlightsModule& module = Module();
    int increased = 0;
    const auto listening = module.OnRankIncreased.Subscribe([&] { ++increased; });
    module.TaskController().SetPoints(90);
    EXPECT_EQ(module.CurrentRankIndex(), 0);
    // 120 pays the 100 for index 1 and leaves 20.
    module.TaskController().SetPoints(120);
    EXPECT_EQ(module.CurrentRankIndex(), 1);
    EXPECT_EQ(module.GetProgress(), (std::pair<std::int32_t, std::int32_t>{20, 100}));
    // 270 - 100 leaves 170, which would pay for index 3 as well, but one change moves one rank.
    module.TaskController().SetPoints(20 + 250);
    EXPECT_EQ(module.CurrentRankIndex(), 2) << "one rank per change";
    EXPECT_EQ(module.GetProgress().first, 170);
    EXPECT_EQ(increased, 2);
    // Within a tier the number counts down towards the top: of the two Silver ranks, index 1 is
    // number 2 and index 2 is number 1.
    EXPECT_EQ(module.GetCurrentRank(), (RankInfo{Tier::Silver, 1, 0}));
    EXPECT_EQ(module.GetRankInfo(1), (RankInfo{Tier::Silver, 2, 0}));
    EXPECT_EQ(module.GetRankInfo(0), (RankInfo{Tier::Default, 1, 0}));

    auto& applied = scope.Published<ApplyBoosterEffectEvent>();
    module.AddEffectAfterRankChanged();
    EXPECT_TRUE(applied.empty()) << "2 - 1.5 stacks add no whole stack";
    // The points are already 170; setting the same number again still runs the rank check and
    // reaches the last rank, index 3.
    module.TaskController().SetPoints(170);
    EXPECT_TRUE(module.IsMaxedOut());
    module.AddEffectAfterRankChanged();
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].StackCount, 2.0f) << "4 - 2 stacks";
    std::vector<BoosterEffectInfo> effects;
    // After a rank change just the added stacks are published, 2 here; this call gives the full 4
    // of the current rank.
    module.AddEffectsForPlayer(effects);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].StackCount, 4.0f);
    EXPECT_EQ(module.GetAppliedEffectCount().front(), '-');
}

TEST_F(RanksFixture, StoredPointsAboveTheNextRankRaiseItOnceAtCreation) {
    // 120 - 50 leaves 70 at index 1; that would pay for index 2, but creation raises one rank, as
    // a points change does.
    Build({{0, 0, Tier::Default}, {1, 50, Tier::Silver}, {2, 50, Tier::Silver}}, 120);
    EXPECT_EQ(Module().CurrentRankIndex(), 1);
    EXPECT_EQ(Module().GetProgress().first, 70);
}

// The platform's sign-in service, answering every sign-in with success and keeping the reports.
class ScriptedPlayGames final : public IPlayGamesPlatform {
public:
    void Activate(bool) override {}
    // Answers inside the call itself, before Authenticate returns, so a caller must be ready for
    // its callback right away.
    void Authenticate(std::function<void(SignInStatus)> callback) override {
        callback(SignInStatus::Success);
    }
    void ManuallyAuthenticate(std::function<void(SignInStatus)> callback) override {
        callback(SignInStatus::Success);
    }
    bool IsAuthenticated() const override { return true; }
    std::string UserId() const override { return "g-1"; }
    std::string UserDisplayName() const override { return "Player"; }
    void ReportProgress(const std::string& id, double percent, std::function<void(bool)> done) override {
        reports.emplace_back(id, percent);
        done(true);
    }
    int ServicesAvailability() override { return 0; }

    std::vector<std::pair<std::string, double>> reports;
};

TEST(StreamHighlightsModuleTests, TheSavedCompletedStepsAreReportedAtSignInAndEachNewOneAsItCompletes) {
    // The world, platform and client are declared ahead of the scope that registers the client, so
    // they outlive it.
    testing_support::HeadlessWorld world;
    ScriptedPlayGames playGames;
    GooglePlaySocialClient client(playGames, world.Engine().GetPlatform().GetDevice(), false);
    client.Start();

    economy_test::EconomyScope scope{{std::string(StreamHighlightsModuleState::TypeName)}};
    economy_test::EconomyWorld economy{scope};
    const TaskBase& waves = scope.Records().Add(NamedTask("waves"), "waves");
    const TaskBase& chests = scope.Records().Add(NamedTask("chests"), "chests");
    // Loot is added first but has priority 2, so waves come before chests in the tasks and in the
    // reports.
    scope.Records().Add(Category(2, {TaskWithSteps(chests, {5})}), "loot");
    scope.Records().Add(Category(1, {TaskWithSteps(waves, {10, 10, 10})}), "battle");
    // Saved: the first two wave steps reached (the second counts 20 of its 20), the third not; the chest
    // step reached; a task no longer configured is ignored.
    scope.Meta().WriteSaveText(
        StreamHighlightsModuleState::TypeName,
        R"({"Progress":{"waves":[{"Progress":12,"IsClaimed":true,"StepIndex":0,"IsCompleted":true},)"
        R"({"Progress":19,"IsClaimed":false,"StepIndex":2,"IsCompleted":false},)"
        R"({"Progress":20,"IsClaimed":false,"StepIndex":1,"IsCompleted":true}],)"
        R"("chests":[{"Progress":5,"IsClaimed":false,"StepIndex":0,"IsCompleted":true}],)"
        R"("gone":[{"Progress":99,"IsClaimed":false,"StepIndex":0,"IsCompleted":true}]},)"
        R"("TimePerTask":{},"Points":0,"CurrentRank":0})");
    scope.Extra = [&](engine::ContainerBuilder& builder) {
        economy.Register(builder);
        engine::RegisterMessageBrokers<SocialAchievementTriggered, QuestOrAchievementCompletedEvent,
                                       QuestOrAchievementClaimedEvent, RewardsClaimedEvent, EnemyKilledEvent>(
            builder, engine::MessageBrokerOptions{});
        builder.RegisterInstance(client).As<ISocialAchievementReporter>();
    };
    scope.Build(economy_test::EconomyWorld::WalletAndLocks(
        {&RewardsInstaller::InstallRewards, &TasksInstaller::InstallTasks,
         &StreamHighlightsInstaller::InstallStreamHighlights,
         &SocialAchievementsInstaller::InstallSocialAchievements}));

    const std::vector<IAfterAuthStartable*> started = scope.Root().ResolveAll<IAfterAuthStartable>();
    ASSERT_EQ(started.size(), 1u) << "the service is an after-sign-in service";
    // The service has to be started before the sign-in, since it is the sign-in message that makes
    // it send the completed steps.
    for (IAfterAuthStartable* startable : started) startable->Start();
    EXPECT_TRUE(playGames.reports.empty()) << "nothing before the player signs in";

    auto signIn = client.Initialize();
    ASSERT_TRUE(world.FramesUntil([&] { return signIn.IsCompleted(); }));
    ASSERT_TRUE(signIn.GetResult());
    using Reports = std::vector<std::pair<std::string, double>>;
    // Saved entries are matched by StepIndex and not by position: the third entry of waves is step
    // 1, so it is reported as waves_1. waves_0 is reported although it was already claimed,
    // because completion alone counts.
    EXPECT_EQ(playGames.reports, (Reports{{"waves_0", 100}, {"waves_1", 100}, {"chests_0", 100}}));

    auto& module = scope.Resolve<StreamHighlightsModule>();
    StreamHighlightsTaskController& controller = module.TaskController();
    const StreamHighlightsTask& wavesTask = *controller.Tasks().front();
    // Index 2 has the target 10 + 10 + 10 = 30.
    controller.Write(wavesTask, 2, 29);
    EXPECT_EQ(playGames.reports.size(), 3u) << "29 of 30 completes nothing";
    controller.Write(wavesTask, 2, 30);
    EXPECT_EQ(playGames.reports.back(), (std::pair<std::string, double>{"waves_2", 100}));

    scope.Resolve<SocialAchievementService>().Dispose();
    controller.Write(wavesTask, 2, 31);
    EXPECT_EQ(playGames.reports.size(), 4u) << "nothing after disposal";
}

}  // namespace
}  // namespace game
