/*
 * Checks SingleStepTasksControllerBase through a minimal owner: a record that is only a map, and a
 * controller that marks claims in it. The harness adds kill tasks under given ids, builds an
 * economy container around them, and publishes kill messages that the trackers turn into progress.
 * A test may plant progress in the record before it asks for a controller, because creating the
 * tasks is what adds missing entries and decides which tasks get a tracker.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/IPublisher.h"
#include "engine/messaging/MessagingRegistration.h"
#include "game/Battle/Units/EnemyEvents.h"
#include "game/Data/Quests/Tasks/KillMonstersTask.h"
#include "game/Meta/MiniEvents/ISingleStepTasksControllerState.h"
#include "game/Meta/MiniEvents/SingleStepTasksControllerBase.h"
#include "game/Meta/Tasks/TaskEvents.h"
#include "game/Meta/Tasks/TasksInstaller.h"
#include "game/Progress/Economy/Rewards/RewardEvents.h"
#include "game/Progress/Economy/Rewards/RewardsInstaller.h"
#include "tests/game/Progress/Support/EconomyScope.h"
#include "tests/game/Progress/Support/EconomyWorld.h"

namespace {

// The map is public, so a test can plant an entry before a controller exists and read it
// afterwards.
class SingleStepRecord final : public game::ISingleStepTasksControllerState {
public:
    ProgressMap& TasksProgress() override { return progress; }
    const ProgressMap& TasksProgress() const override { return progress; }
    ProgressMap progress;
};

// The owner's claim: the base reports it, this records it.
class RecordingController final : public game::SingleStepTasksControllerBase<SingleStepRecord> {
public:
    using SingleStepTasksControllerBase::SingleStepTasksControllerBase;
    void ClaimTask(const game::TaskBase& task) override {
        SingleStepTasksControllerBase::ClaimTask(task);
        // Once the tasks are created each one has an entry, so this changes the flag of that entry
        // and leaves its progress alone.
        State().TasksProgress()[task.Id()].IsClaimed = true;
    }
};

class SingleStepTasks {
public:
    explicit SingleStepTasks(const std::vector<std::pair<std::string, std::int32_t>>& tasks)
        : scope(std::vector<std::string>{}) {
        for (const auto& [id, needed] : tasks) {
            game::KillMonstersTask kill;
            kill.neededCount = needed;
            kill.points = 10;
            // The local task is moved into the records, so the list keeps the address of the
            // stored one. The order of the list is the order of the constructor's argument.
            list.push_back(&scope.Records().Add(std::move(kill), id));
        }
        scope.Extra = [this](engine::ContainerBuilder& builder) {
            world.Register(builder);
            engine::RegisterMessageBrokers<game::EnemyKilledEvent, game::QuestOrAchievementClaimedEvent,
                                           game::QuestOrAchievementCompletedEvent, game::RewardsClaimedEvent>(
                builder, engine::MessageBrokerOptions{});
        };
        // Built last, after the tasks are added and the hook is set.
        resolver = &scope.Build(economy_test::EconomyWorld::WalletAndLocks(
            {&game::RewardsInstaller::InstallRewards, &game::TasksInstaller::InstallTasks}));
    }
    // Each call makes a controller over the same record, so it starts from the progress found
    // there. "NewTier" is the quest type that claims are reported under. The controller works on
    // the harness's members, so the harness has to outlive it.
    std::unique_ptr<RecordingController> Controller() {
        auto controller = std::make_unique<RecordingController>(record, "NewTier", *resolver, list);
        controller->CreateTasks();
        return controller;
    }
    // Goes through the message broker instead of writing progress, so a kill counts only for tasks
    // that have a live tracker.
    void Kill(int times = 1) {
        for (int i = 0; i < times; ++i)
            scope.Resolve<engine::IPublisher<game::EnemyKilledEvent>>().Publish(game::EnemyKilledEvent{});
    }
    std::vector<std::string> RowIds(RecordingController& controller) {
        std::vector<std::string> ids;
        for (const auto& row : controller.GetCurrentQuests()) ids.push_back(row->Id());
        return ids;
    }

    economy_test::EconomyScope scope;
    economy_test::EconomyWorld world{scope};
    // A pointer, because the container comes into being only in the constructor's body.
    engine::Container* resolver = nullptr;
    SingleStepRecord record;
    std::vector<const game::TaskBase*> list;
};

TEST(SingleStepTasksControllerTests, EveryTaskGetsARecordAndOnlyUnfinishedOnesATracker) {
    SingleStepTasks tasks({{"Kill_Done", 2}, {"Kill_Open", 3}});
    // Equal to the needed 2 and planted before the controller is made, so the task is complete
    // from the start.
    tasks.record.progress["Kill_Done"].Progress = 2;
    auto controller = tasks.Controller();
    // "Kill_Open" had no entry; creating the tasks added it.
    EXPECT_EQ(tasks.record.progress.size(), 2u);
    EXPECT_FALSE(controller->IsTaskActive("Kill_Done"));
    EXPECT_TRUE(controller->IsTaskActive("Kill_Open"));
    tasks.Kill(5);
    EXPECT_EQ(controller->Read("Kill_Done"), 2) << "no tracker counts for a completed task";
    EXPECT_EQ(controller->GetProgress(*tasks.list[1]), (game::IProgressableData::ProgressPair{3, 3}))
        << "a count above the target shows as the target";
    EXPECT_TRUE(controller->HasCompletedQuestsOrCanClaimRewards());
}

TEST(SingleStepTasksControllerTests, AClaimedRowSortsWithTheClaimedAndCannotBeClaimedAgainOnceRebuilt) {
    SingleStepTasks tasks({{"Kill_A", 1}, {"Kill_B", 1}, {"Kill_Long", 9}});
    auto controller = tasks.Controller();
    // One kill feeds all three trackers: the first two tasks reach their target of 1, and
    // "Kill_Long" stands at 1 of 9.
    tasks.Kill();
    auto rows = controller->GetCurrentQuests();
    // The size is asserted before a row is indexed, so a short list ends the test instead of
    // reading past its end.
    ASSERT_EQ(rows.size(), 3u);
    ASSERT_EQ(rows[0]->Id(), "Kill_A");
    // The claim goes through the row's own action, as a tap would, and ends in the ClaimTask
    // override above.
    rows[0]->OnClaim().Invoke();
    EXPECT_TRUE(tasks.record.progress.at("Kill_A").IsClaimed);
    EXPECT_EQ(tasks.record.progress.at("Kill_A").Progress, 1) << "a claim keeps the progress";
    // Ready rows come first, unfinished ones next, and claimed ones last.
    EXPECT_EQ(tasks.RowIds(*controller), (std::vector<std::string>{"Kill_B", "Kill_Long", "Kill_A"}));
    // Asks for the rows again, since those in `rows` were made before the claim.
    const auto rebuilt = controller->GetCurrentQuests();
    EXPECT_TRUE(rebuilt.back()->IsClaimed());
    EXPECT_FALSE(controller->CanClaimTask(*tasks.list[0]));
    std::size_t reported = 0;
    for (const auto& event : tasks.scope.Analytics().Events) {
        // The name is compared first, because `at` throws for an event that has no "QuestType"
        // parameter.
        if (event.name == "QuestRewardCollected" && event.parameters.at("QuestType") == "NewTier") ++reported;
    }
    EXPECT_EQ(reported, 1u);
}

TEST(SingleStepTasksControllerTests, TheForceCompleteActionWritesTheNeededCount) {
    SingleStepTasks tasks({{"Kill_Long", 40}});
    auto controller = tasks.Controller();
    auto rows = controller->GetCurrentQuests();
    // No kill is published here, so the 40 read below comes from the action alone.
    rows[0]->ForceComplete().Invoke();
    EXPECT_EQ(controller->Read("Kill_Long"), 40);
    EXPECT_TRUE(controller->CanClaimTask(*tasks.list[0]));
    // Dispose lets go of the trackers, so none is left to count further kills.
    controller->Dispose();
    EXPECT_EQ(controller->ActiveTaskCount(), 0u);
}

}  // namespace
