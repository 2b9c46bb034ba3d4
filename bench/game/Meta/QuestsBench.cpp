/*
 * Times three costs of the quest code: a kill event reaching many trackers, the reset of a daily
 * list, and the sorting of task rows. The first two run in a QuestsScope, which builds a container
 * with the wallet, rewards, tasks and quest installers around a daily list of the wanted length.
 * The third needs no container and sorts plain QuestData rows. Setup is kept outside the timed
 * loops.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/AllocationsPerIteration.h"
#include "engine/messaging/IPublisher.h"
#include "engine/messaging/MessagingRegistration.h"
#include "game/Battle/Units/EnemyEvents.h"
#include "game/Data/Quests/DailyQuestsConfig.h"
#include "game/Data/Quests/Tasks/KillMonstersTask.h"
#include "game/Data/Quests/WeeklyQuestsConfig.h"
#include "game/Meta/DailyWeeklyQuests/DailyQuestModuleState.h"
#include "game/Meta/DailyWeeklyQuests/DailyQuestsModule.h"
#include "game/Meta/DailyWeeklyQuests/DailyWeeklyQuestsInstaller.h"
#include "game/Meta/DailyWeeklyQuests/WeeklyQuestModuleState.h"
#include "game/Meta/Tasks/ITaskWrapper.h"
#include "game/Meta/Tasks/QuestData.h"
#include "game/Meta/Tasks/TaskEvents.h"
#include "game/Meta/Tasks/TaskWrapperFactory.h"
#include "game/Meta/Tasks/TasksInstaller.h"
#include "game/Progress/Economy/Rewards/RewardEvents.h"
#include "game/Progress/Economy/Rewards/RewardsInstaller.h"
#include "tests/game/Progress/Support/EconomyScope.h"
#include "tests/game/Progress/Support/EconomyWorld.h"
#include "tests/support/AllocationCounter.h"

namespace {

// The trackers' root scope with a daily list of `count` kill tasks.
struct QuestsScope {
    // A count of 0 leaves the daily list empty, which the kill benchmark uses so that the daily
    // quests add no trackers to its own sixty.
    explicit QuestsScope(int count)
        : scope({std::string(game::DailyQuestModuleState::TypeName),
                 std::string(game::WeeklyQuestModuleState::TypeName)}) {
        for (int i = 0; i < count; ++i) {
            game::KillMonstersTask task;
            // No kill is published while the list is being reset, so a far target keeps every task
            // unfinished.
            task.neededCount = 1000000;
            task.points = 2;
            game::TaskRewardPair pair;
            // The pair keeps a pointer, so it has to point at the task stored in the records and
            // not at the loop's local, which is gone after each turn.
            pair.Task = &scope.Records().Add(std::move(task), "Kill" + std::to_string(i));
            daily.tasks.push_back(pair);
        }
        // Captures this, so the object must stay where it was built. The daily list is filled
        // above, before Build runs the registrations.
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

    // Declared first because world is built from it and daily points at tasks in its records. It
    // is therefore also destroyed last.
    economy_test::EconomyScope scope;
    economy_test::EconomyWorld world{scope};
    game::DailyQuestsConfig daily;
    game::WeeklyQuestsConfig weekly;
};

}  // namespace

// One kill through 60 live trackers that never complete, each writing its owner's record.
static void BM_KillThroughSixtyTrackers(benchmark::State& state) {
    QuestsScope quests(0);
    // Both vectors get their full size here and never grow, so references to their elements hold.
    // The trackers are declared after them and so are destroyed before them.
    std::vector<game::KillMonstersTask> tasks(60);
    std::vector<std::int64_t> progress(60, 0);
    std::vector<std::unique_ptr<game::ITaskWrapper>> trackers;
    auto& factory = quests.scope.Resolve<game::TaskWrapperFactory>();
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        // A target that is never reached keeps the trackers listening, so the last iteration does
        // the same work as the first.
        tasks[i].neededCount = -1;
        // The tracker keeps no count here: it reads and writes its slot in progress through the
        // two callbacks. The index is captured by value, as the loop variable changes.
        trackers.push_back(factory.Create(
            tasks[i], [&progress, i] { return progress[i]; },
            [&progress, i](std::int64_t v) { progress[i] = v; }, {}, false));
    }
    auto& killed = quests.scope.Resolve<engine::IPublisher<game::EnemyKilledEvent>>();
    // One kill before the counter starts, so that allocations made only on first use stay out of
    // the figure.
    killed.Publish(game::EnemyKilledEvent{});
    testing_support::AllocationCounter allocations;
    for (auto _ : state) killed.Publish(game::EnemyKilledEvent{});
    bench_support::SetAllocations(state, allocations);
    benchmark::DoNotOptimize(progress.data());
}
BENCHMARK(BM_KillThroughSixtyTrackers);

// The daily reset of a list of 50 tasks: the record cleared and 50 trackers started again.
static void BM_DailyResetOfFiftyTasks(benchmark::State& state) {
    QuestsScope quests(50);
    auto& daily = quests.scope.Resolve<game::DailyQuestsModule>();
    for (auto _ : state) daily.Reset();
    benchmark::DoNotOptimize(daily.TotalProgress());
}
BENCHMARK(BM_DailyResetOfFiftyTasks);

// Ordering 50 rows of mixed progress for a task window.
static void BM_SortFiftyRows(benchmark::State& state) {
    std::vector<std::shared_ptr<game::IProgressableData>> rows;
    for (int i = 0; i < 50; ++i) {
        // Targets run from 10 to 39. Every fourth row is full, and the others get a remainder
        // below their target: row 7 needs 10 + 49 % 30 = 29 and has 21.
        const std::int64_t needed = 10 + (i * 7) % 30;
        const std::int64_t current = (i % 4 == 0) ? needed : (i * 3) % static_cast<int>(needed);
        rows.push_back(std::make_shared<game::QuestData>(
            "Row" + std::to_string(i), nullptr, 10, game::IProgressableData::ProgressPair{current, needed},
            i % 8 == 0, false, false, nullptr));
    }
    std::vector<std::shared_ptr<game::IProgressableData>> sorted;
    sorted.reserve(rows.size());
    for (auto _ : state) {
        // Puts the unsorted order back, or every round after the first would sort a sorted list.
        // The space is reserved, so this copies pointers without reallocating.
        sorted.assign(rows.begin(), rows.end());
        // The three-way result becomes a strict "less" through < 0. Equal rows then compare false
        // both ways and keep their input order.
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto& x, const auto& y) {
            return game::IProgressableData::CompareProgressableByProgress(*x, *y) < 0;
        });
        benchmark::DoNotOptimize(sorted.data());
    }
}
BENCHMARK(BM_SortFiftyRows);
