/*
 * Drives task trackers through real message brokers: a test stores a starting progress, has the
 * factory make a tracker for a task, publishes game events and reads what the tracker wrote back.
 * The tracker reaches its owner through three callbacks, which read the progress, write it and
 * report completion. Completion can also go out as a message. The tests cover what the kinds
 * share, such as the target, completing once and disposal, and then the counting rule of single
 * kinds.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/messaging/IPublisher.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/MessagingRegistration.h"
#include "game/Battle/Units/EnemyEvents.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/ResettableModule/ResetEvents.h"
#include "game/Core/App/ResettableModule/ResettableModuleState.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Quests/Tasks/CombatMasteryUnlockTask.h"
#include "game/Data/Quests/Tasks/CompleteWavesTask.h"
#include "game/Data/Quests/Tasks/KillMonstersTask.h"
#include "game/Data/Quests/Tasks/LoginTask.h"
#include "game/Data/Quests/Tasks/OpenChestsTask.h"
#include "game/Data/Quests/Tasks/PassedWaveTask.h"
#include "game/Data/Quests/Tasks/ReceiveUniqueItemTask.h"
#include "game/Data/Quests/Tasks/SpendOrEarnResourceTask.h"
#include "game/Data/Quests/Tasks/UpgradeArtifactsQualityTask.h"
#include "game/Meta/Tasks/ITaskWrapper.h"
#include "game/Meta/Tasks/TaskEvents.h"
#include "game/Meta/Tasks/TaskWrapperFactory.h"
#include "game/Meta/Tasks/TasksInstaller.h"
#include "game/Progress/Artifacts/Core/ArtifactsEvents.h"
#include "game/Progress/CombatMastership/Core/CombatMasteryEvents.h"
#include "game/Progress/GameResources/Events/GameResourceEvents.h"
#include "game/Progress/IdleMetaChests/ChestEvents.h"
#include "game/Progress/Levels/Events/LevelEvents.h"
#include "tests/game/Progress/Support/EconomyScope.h"
#include "tests/game/Progress/Support/EconomyWorld.h"

namespace {

// A task kind no tracker counts.
class TaskWrapperFactoryTestsOtherTask final : public game::TaskBase {
public:
    // The refusal test looks for this name in the error text.
    static constexpr std::string_view TypeName = "Tests.Tasks.OtherTask";
    template <class V>
    void Visit(V& v) {
        // Adds no fields of its own to those the base visits.
        TaskBase::Visit(v);
    }
};

// The root scope of the trackers with one owner's stored progress, and counts of its completion calls.
class Trackers {
public:
    explicit Trackers(game::ResettableModuleState* resetRecord = nullptr) : resets(resetRecord) {
        // Has to be set before Build below, since it adds the brokers and the world's
        // registrations that the trackers' scope is built with. The lambda holds this object's
        // address, so a Trackers must stay where it was made.
        scope.Extra = [this](engine::ContainerBuilder& builder) {
            world.Register(builder);
            engine::RegisterMessageBrokers<game::EnemyKilledEvent, game::QuestOrAchievementClaimedEvent,
                                           game::QuestOrAchievementCompletedEvent, game::ChestOpenedEvent,
                                           game::WaveFinishedEvent, game::NewWaveEvent, game::DayResetEvent,
                                           game::CombatMasteryUnlockEvent,
                                           game::ArtifactsQualityUpgradedEvent>(
                builder, engine::MessageBrokerOptions{});
            // Without a reset record nothing is registered for it here; the login test passes one
            // because its count at creation depends on the last reset day.
            if (resets) builder.RegisterInstance(*resets);
        };
        scope.Build(economy_test::EconomyWorld::WalletAndLocks({&game::TasksInstaller::InstallTasks}));
    }

    // The callbacks point into this object, so it must outlive the tracker. The tests declare the
    // tracker after it, and locals are destroyed in reverse order. With fireEvent false the
    // completion callback still runs but no completed message is published.
    std::unique_ptr<game::ITaskWrapper> Track(const game::TaskBase& task, bool fireEvent = true) {
        return scope.Resolve<game::TaskWrapperFactory>().Create(
            task, [this] { return progress; },
            [this](std::int64_t value) {
                progress = value;
                // Counts calls and not changes, so a test can tell "never written" from "written
                // with the same value".
                ++writes;
            },
            [this] { ++completions; }, fireEvent);
    }

    template <class T>
    void Publish(const T& message) {
        scope.Resolve<engine::IPublisher<T>>().Publish(message);
    }
    std::size_t CompletedMessages() {
        return scope.Published<game::QuestOrAchievementCompletedEvent>().size();
    }

    game::ResettableModuleState* resets = nullptr;
    economy_test::EconomyScope scope;
    // Takes the scope by reference and therefore stands after it: members are built in the order
    // they are declared.
    economy_test::EconomyWorld world{scope};
    std::int64_t progress = 0;
    int writes = 0;
    int completions = 0;
};

// A needed count of -1 means no target, so the tracker counts on without completing.
game::KillMonstersTask KillTask(std::int32_t needed) {
    game::KillMonstersTask task;
    task.neededCount = needed;
    return task;
}

TEST(TaskWrapperFactoryTests, AKillTaskCompletesOnItsTargetOnceAndThenCountsNothing) {
    Trackers trackers;
    const auto task = KillTask(10);
    // One short of the target and set before Track, so a single kill completes the task: 9 + 1 =
    // 10.
    trackers.progress = 9;
    const auto tracker = trackers.Track(task);
    // Creating a tracker below its target must not announce a completion.
    EXPECT_EQ(trackers.CompletedMessages(), 0u);

    trackers.Publish(game::EnemyKilledEvent{});
    EXPECT_EQ(trackers.progress, 10);
    EXPECT_EQ(trackers.completions, 1);
    EXPECT_EQ(trackers.CompletedMessages(), 1u);

    // The tracker still exists here and has not been disposed by the test; completing alone must
    // stop its counting.
    trackers.Publish(game::EnemyKilledEvent{});
    trackers.Publish(game::EnemyKilledEvent{});
    EXPECT_EQ(trackers.progress, 10);
    EXPECT_EQ(trackers.completions, 1);
    EXPECT_EQ(trackers.CompletedMessages(), 1u);
}

TEST(TaskWrapperFactoryTests, ACountThatPassesTheTargetCompletesTooAndOnlyOnce) {
    Trackers trackers;
    game::OpenChestsTask task;
    task.neededCount = 10;
    trackers.progress = 9;
    const auto tracker = trackers.Track(task);
    EXPECT_EQ(trackers.CompletedMessages(), 0u);
    // Two chests in one message jump over the target: 9 + 2 = 11. The progress is not cut back to
    // 10, and completion must be tested as "at least", since an exact match would never come.
    trackers.Publish(game::ChestOpenedEvent{game::ChestType::Common, 2});
    EXPECT_EQ(trackers.progress, 11);
    EXPECT_EQ(trackers.completions, 1);
    // These three would make 14; a completed tracker leaves both the progress and the completion
    // count alone.
    trackers.Publish(game::ChestOpenedEvent{game::ChestType::Common, 3});
    EXPECT_EQ(trackers.progress, 11);
    EXPECT_EQ(trackers.completions, 1);
    EXPECT_EQ(trackers.CompletedMessages(), 1u);
}

TEST(TaskWrapperFactoryTests, WithoutCompletionPublishingOnlyTheOwnerIsCalledBack) {
    Trackers trackers;
    const auto task = KillTask(1);
    // False turns off the completed message, which the owner's own callback does not depend on.
    const auto tracker = trackers.Track(task, false);
    EXPECT_EQ(trackers.CompletedMessages(), 0u);
    trackers.Publish(game::EnemyKilledEvent{});
    EXPECT_EQ(trackers.completions, 1);
    EXPECT_EQ(trackers.CompletedMessages(), 0u);
}

TEST(TaskWrapperFactoryTests, ATaskWithoutATargetCountsUntilDisposed) {
    Trackers trackers;
    const auto task = KillTask(-1);
    const auto tracker = trackers.Track(task);
    for (int i = 0; i < 5; ++i) trackers.Publish(game::EnemyKilledEvent{});
    EXPECT_EQ(trackers.progress, 5);
    EXPECT_EQ(trackers.completions, 0);
    tracker->Dispose();
    // A second Dispose must do no harm.
    tracker->Dispose();
    trackers.Publish(game::EnemyKilledEvent{});
    EXPECT_EQ(trackers.progress, 5);
}

TEST(TaskWrapperFactoryTests, ATrackerDisposedDuringADeliveryNeverWritesAgain) {
    Trackers trackers;
    const auto task = KillTask(-1);
    // Declared ahead of the subscription because the handler captures it by reference; it is still
    // empty when the handler is added.
    std::unique_ptr<game::ITaskWrapper> tracker;
    // Subscribed before the tracker: it runs first in the same delivery and disposes the tracker there.
    auto& killed = trackers.scope.Resolve<engine::ISubscriber<game::EnemyKilledEvent>>();
    const engine::Subscription disposer = killed.Subscribe([&](const game::EnemyKilledEvent&) {
        if (tracker) tracker->Dispose();
    });
    tracker = trackers.Track(task);
    trackers.Publish(game::EnemyKilledEvent{});
    EXPECT_EQ(trackers.progress, 0);
    // The progress alone would not show a write of 0, so the number of writes is checked too.
    EXPECT_EQ(trackers.writes, 0);
}

TEST(TaskWrapperFactoryTests, ATrackerDestroyedDuringADeliveryIsNotCalled) {
    Trackers trackers;
    const auto task = KillTask(-1);
    std::unique_ptr<game::ITaskWrapper> tracker;
    auto& killed = trackers.scope.Resolve<engine::ISubscriber<game::EnemyKilledEvent>>();
    // Goes further than disposal: the tracker object is gone before its own turn in the same
    // delivery, so calling its handler would touch freed memory.
    const engine::Subscription destroyer =
        killed.Subscribe([&](const game::EnemyKilledEvent&) { tracker.reset(); });
    tracker = trackers.Track(task);
    trackers.Publish(game::EnemyKilledEvent{});
    EXPECT_EQ(trackers.writes, 0);
}

TEST(TaskWrapperFactoryTests, AnUnknownKindIsRefusedNamingIt) {
    // Makes the kind a registered definition type, so that what is refused is a known type without
    // a tracker and not an unregistered one.
    game::RegisterDefinitionType<TaskWrapperFactoryTestsOtherTask>();
    Trackers trackers;
    TaskWrapperFactoryTestsOtherTask task;
    try {
        (void)trackers.Track(task);
        // Reached if Create returns normally. An exception of another type is not caught below and
        // fails the test as well.
        FAIL() << "an unknown kind made a tracker";
    } catch (const engine::NotImplementedException& error) {
        EXPECT_NE(std::string(error.what()).find("Tests.Tasks.OtherTask"), std::string::npos) << error.what();
    }
}

TEST(TaskWrapperFactoryTests, ASpendTaskCountsOnlySpendsOfItsResources) {
    Trackers trackers;
    const auto& coins = trackers.scope.Records().Add(game::CoinsResource{});
    const auto& crystals = trackers.scope.Records().Add(game::CrystalsResource{});
    game::SpendOrEarnResourceTask task;
    // No target, so completion cannot stop the count partway through the cases.
    task.neededCount = -1;
    task.type = game::SpendOrEarnResourceTask::Type::Spend;
    task.res = {game::DefinitionRef<game::GameResourceBase>(&coins)};
    const auto tracker = trackers.Track(task);
    struct Case {
        const game::GameResourceBase* resource;
        std::int64_t diff;
        std::int64_t expected;
    };
    // One tracker runs through all the cases, so the expected values add up. A change of 0, a gain
    // of 50 and a spend of crystals leave 0; then -30 gives 30 and -20 gives 50. A spend arrives
    // as a negative difference and is counted as a positive amount.
    const std::vector<Case> cases = {
        {&coins, 0, 0}, {&coins, 50, 0}, {&crystals, -5, 0}, {&coins, -30, 30}, {&coins, -20, 50}};
    for (const Case& c : cases) {
        trackers.Publish(game::GameResourceCountChanged{c.resource, c.diff, 0});
        EXPECT_EQ(trackers.progress, c.expected) << "diff " << c.diff;
    }
}

TEST(TaskWrapperFactoryTests, ALoginTaskCountsTodayOnlyOnceTodaysResetHasRun) {
    // The scope's clock stands on 2024-05-06.
    const engine::DateTime today{2024, 5, 6, 0, 0, 0, engine::DateTimeKind::Utc};
    const engine::DateTime yesterday{2024, 5, 5, 0, 0, 0, engine::DateTimeKind::Utc};
    struct Case {
        engine::DateTime lastReset;
        std::int64_t stored;
        std::int64_t atCreation;
    };
    // With today's reset done and nothing stored, creation counts today at once: 0 becomes 1. A
    // stored 2 stays 2, so creating the tracker again does not count the day twice. If the last
    // reset was yesterday, creation counts nothing and leaves the day to the reset message.
    for (const Case& c : std::vector<Case>{{today, 0, 1}, {today, 2, 2}, {yesterday, 0, 0}}) {
        // Declared before the trackers, whose scope refers to it, and so destroyed after them.
        game::ResettableModuleState resets;
        resets.lastResetDay = c.lastReset;
        Trackers trackers(&resets);
        game::LoginTask task;
        task.neededCount = 3;
        trackers.progress = c.stored;
        const auto tracker = trackers.Track(task);
        EXPECT_EQ(trackers.progress, c.atCreation) << "stored " << c.stored;
        // The reset message adds one in each case, giving 2, 3 and 1. The middle case reaches the
        // target of 3 with it.
        trackers.Publish(game::DayResetEvent{});
        EXPECT_EQ(trackers.progress, c.atCreation + 1);
    }
}

TEST(TaskWrapperFactoryTests, APassedWaveTaskTakesTheHighestWaveOfItsMode) {
    Trackers trackers;
    game::PassedWaveTask task;
    task.neededCount = 50;
    task.TargetMode = game::LevelMode::Main;
    trackers.progress = 40;
    const auto tracker = trackers.Track(task);
    struct Case {
        game::LevelMode mode;
        std::int32_t wave;
        std::int64_t expected;
        int completions;
    };
    // Progress is the highest wave and not a number of waves. Hard 45 is the wrong mode, and Main
    // 39 and 40 do not beat the stored 40. Main 49 is taken but is below the target of 50. Main 51
    // passes it and completes, after which 52 is ignored.
    const std::vector<Case> cases = {{game::LevelMode::Hard, 45, 40, 0}, {game::LevelMode::Main, 39, 40, 0},
                                     {game::LevelMode::Main, 40, 40, 0}, {game::LevelMode::Main, 49, 49, 0},
                                     {game::LevelMode::Main, 51, 51, 1}, {game::LevelMode::Main, 52, 51, 1}};
    for (const Case& c : cases) {
        trackers.Publish(game::WaveFinishedEvent{c.mode, c.wave});
        EXPECT_EQ(trackers.progress, c.expected) << "wave " << c.wave;
        EXPECT_EQ(trackers.completions, c.completions) << "wave " << c.wave;
    }
}

TEST(TaskWrapperFactoryTests, CompletedWavesCountOnlyTheWaveLastAnnounced) {
    Trackers trackers;
    game::CompleteWavesTask task;
    task.neededCount = -1;
    task.LevelMode = game::LevelMode::Main;
    const auto tracker = trackers.Track(task);
    // The first wave of a chapter is announced apart: its end does not count.
    trackers.Publish(game::NewWaveEvent{0, true});
    // Wave 0 was announced with the first-wave flag set, so finishing it leaves the count at 0
    // although number and mode match.
    trackers.Publish(game::WaveFinishedEvent{game::LevelMode::Main, 0});
    EXPECT_EQ(trackers.progress, 0);
    trackers.Publish(game::NewWaveEvent{1, false});
    // The number matches the announced wave but the mode does not. This must not use up the
    // announcement either, since the same wave finished in Main counts next.
    trackers.Publish(game::WaveFinishedEvent{game::LevelMode::Hard, 1});
    EXPECT_EQ(trackers.progress, 0);
    trackers.Publish(game::WaveFinishedEvent{game::LevelMode::Main, 1});
    EXPECT_EQ(trackers.progress, 1);
    // No announcement of wave 2 came before this end, so the count stays at 1.
    trackers.Publish(game::WaveFinishedEvent{game::LevelMode::Main, 2});
    EXPECT_EQ(trackers.progress, 1);
}

TEST(TaskWrapperFactoryTests, TheMasteryCountIsTakenEvenWhenLower) {
    Trackers trackers;
    game::CombatMasteryUnlockTask task;
    task.neededCount = 10;
    trackers.progress = 6;
    const auto tracker = trackers.Track(task);
    // The value replaces the stored one even when it is lower: 6 becomes 4, where adding would
    // give 10 and keeping the highest would leave 6.
    trackers.Publish(game::CombatMasteryUnlockEvent(4, 4));
    EXPECT_EQ(trackers.progress, 4);
    // The first number is the one taken: 10 meets the target, while 6 would not.
    trackers.Publish(game::CombatMasteryUnlockEvent(10, 6));
    EXPECT_EQ(trackers.completions, 1);
}

TEST(TaskWrapperFactoryTests, TheArtifactQualityLevelIsTakenWhenItRises) {
    struct Case {
        std::int32_t needed;
        std::vector<std::int32_t> levels;
        std::int64_t expected;
        int completions;
    };
    // Each case starts from a stored 3. Level 6 passes the target of 5 and completes. Level 4 is
    // taken and the later 2 ignored. Without a target, 2 is below the stored 3, 7 is taken, and 3
    // no longer raises it.
    const std::vector<Case> cases = {{5, {6}, 6, 1}, {5, {4, 2}, 4, 0}, {-1, {2, 7, 3}, 7, 0}};
    for (const Case& c : cases) {
        // Made anew for each case, so neither progress nor completions carry over.
        Trackers trackers;
        game::UpgradeArtifactsQualityTask task;
        task.neededCount = c.needed;
        trackers.progress = 3;
        const auto tracker = trackers.Track(task);
        for (const std::int32_t level : c.levels)
            trackers.Publish(game::ArtifactsQualityUpgradedEvent{level});
        EXPECT_EQ(trackers.progress, c.expected) << "needed " << c.needed;
        EXPECT_EQ(trackers.completions, c.completions) << "needed " << c.needed;
    }
}

TEST(TaskWrapperFactoryTests, AUniqueItemTaskCountsItsKindOnly) {
    Trackers trackers;
    game::ReceiveUniqueItemTask task;
    task.neededCount = -1;
    task.Type = game::ReceivedItemType::Pet;
    const auto tracker = trackers.Track(task);
    // Two of the four items are pets, one on each side of the other kinds, so the count must go on
    // after items it skips.
    for (const auto type : {game::ReceivedItemType::Pet, game::ReceivedItemType::Frame,
                            game::ReceivedItemType::Collectable, game::ReceivedItemType::Pet}) {
        trackers.Publish(game::UniqueItemReceivedEvent{type});
    }
    EXPECT_EQ(trackers.progress, 2);
}

}  // namespace
