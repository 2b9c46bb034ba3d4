/*
 * Builds the world in which both seven-days quests are tested. The constructor turns plain rows
 * into task records, day lists and rewards, gives the same content to both configurations, and
 * leaves a callback that registers them together with the message brokers. Ordinary() and
 * Limited() build the container before they resolve their module, while Kill() and Coins() resolve
 * directly and rely on that having happened. A separate helper records log lines for tests that
 * count warnings.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/TimeSpan.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/IPublisher.h"
#include "engine/messaging/MessagingRegistration.h"
#include "game/Battle/Units/EnemyEvents.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Data/Quests/Tasks/KillMonstersTask.h"
#include "game/Meta/SevenDaysEventQuest/LimitedEventSevenDaysEventQuestConfig.h"
#include "game/Meta/SevenDaysEventQuest/LimitedEventSevenDaysEventQuestModule.h"
#include "game/Meta/SevenDaysEventQuest/LimitedSevenDaysEventQuestModuleState.h"
#include "game/Meta/SevenDaysEventQuest/SevenDaysEventQuestConfig.h"
#include "game/Meta/SevenDaysEventQuest/SevenDaysEventQuestInstaller.h"
#include "game/Meta/SevenDaysEventQuest/SevenDaysEventQuestModule.h"
#include "game/Meta/SevenDaysEventQuest/SevenDaysEventQuestModuleState.h"
#include "game/Meta/Tasks/TaskEvents.h"
#include "game/Meta/Tasks/TasksInstaller.h"
#include "game/Progress/Economy/Rewards/RewardEvents.h"
#include "game/Progress/Economy/Rewards/RewardsInstaller.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "tests/game/Progress/Support/EconomyScope.h"
#include "tests/game/Progress/Support/EconomyWorld.h"

namespace seven_days_test {

// A kill task of a day: its id, the kills it needs, its points and whether it counts only from its day.
struct DayTaskRow {
    std::string id;
    std::int32_t needed = 1;
    std::int32_t points = 10;
    bool notAccumulated = false;
};

inline engine::DateTime At(int year, int month, int day, int hour, int minute = 0) {
    return engine::DateTime(year, month, day, hour, minute, 0, engine::DateTimeKind::Utc);
}

// The errors and warnings logged while it lives, with the console off.
class LoggedLines {
public:
    LoggedLines() {
        engine::Log::SetConsoleEnabled(false);
        // The text is copied into a string because the view need not outlive the callback.
        // Capturing this ties the subscription to the object's address, hence the deleted copies
        // and the unsubscribing in the destructor.
        _id = engine::Log::Subscribe([this](std::string_view m, std::string_view, engine::LogType t) {
            if (t == engine::LogType::Error || t == engine::LogType::Warning) lines.emplace_back(m);
        });
    }
    ~LoggedLines() {
        engine::Log::Unsubscribe(_id);
        engine::Log::SetConsoleEnabled(true);
    }
    LoggedLines(const LoggedLines&) = delete;
    LoggedLines& operator=(const LoggedLines&) = delete;
    std::vector<std::string> lines;

private:
    engine::Log::SubscriptionId _id;
};

// A root scope with both seven-days quests over the same days of kill tasks and rewards by points (coins
// of the threshold's amount). The ordinary quest lasts `days` days; the limited one runs from 1 June
// 12:00 for `days` days. Modules are built at their first Resolve, so the clock can be set before.
class SevenDaysQuests {
public:
    // durationDays is independent of the number of day lists: two lists with the default still
    // make a quest of seven days.
    SevenDaysQuests(const std::vector<std::vector<DayTaskRow>>& days,
                    const std::vector<std::int32_t>& thresholds, int durationDays = 7)
        : scope({std::string(game::SevenDaysEventQuestModuleState::TypeName),
                 std::string(game::LimitedSevenDaysEventQuestModuleState::TypeName)}) {
        coins = &scope.Records().Add(game::CoinsResource{});
        for (const auto& rows : days) {
            game::DayTasks dayTasks;
            for (const DayTaskRow& row : rows) {
                const game::TaskBase* task = nullptr;
                // An id maps to one record however often it appears, and its first row decides the
                // needed kills and points. With Kill_0 listed on three days, three DayTask entries
                // refer to the same record; only notAccumulated is taken from each row.
                if (auto found = taskIds.find(row.id); found != taskIds.end()) {
                    task = found->second;
                } else {
                    game::KillMonstersTask kill;
                    kill.neededCount = row.needed;
                    kill.points = row.points;
                    task = &scope.Records().Add(std::move(kill), row.id);
                    taskIds.emplace(row.id, task);
                }
                game::DayTask dayTask;
                dayTask.Task = task;
                dayTask.IsNotAccumulatedTask = row.notAccumulated;
                dayTasks.Tasks.push_back(dayTask);
            }
            ordinary.AllDaysTasks.push_back(dayTasks);
        }
        for (const std::int32_t points : thresholds) {
            game::QuestReward reward;
            reward.Points = points;
            reward.Reward.Resource = coins;
            // Paying as many coins as the threshold lets the balance tell which rewards were
            // granted: with {100, 200}, a balance of 100 means the first alone.
            reward.Reward.Count = points;
            ordinary.Rewards.push_back(reward);
        }
        // The length is given in seconds, so seven days are 604800.
        ordinary.Duration = game::SerializedTime(durationDays * 86400);
        limited.Lock = ordinary.Lock;
        // The limited configuration is filled by assignment from the ordinary one, which must
        // therefore be complete by here.
        limited.AllDaysTasks = ordinary.AllDaysTasks;
        limited.Rewards = ordinary.Rewards;
        limited.StartDate = At(2024, 6, 1, 12);
        limited.EndDate = limited.StartDate + engine::TimeSpan::FromDays(durationDays);
        // The callback keeps a pointer to this fixture, so the object must stay where it was
        // constructed until the container is built.
        scope.Extra = [this](engine::ContainerBuilder& builder) {
            world.Register(builder);
            builder.RegisterInstance(ordinary);
            builder.RegisterInstance(limited);
            engine::RegisterMessageBrokers<game::EnemyKilledEvent, game::QuestOrAchievementClaimedEvent,
                                           game::QuestOrAchievementCompletedEvent, game::RewardsClaimedEvent>(
                builder, engine::MessageBrokerOptions{});
        };
    }

    // Ordinary() and Limited() run this on each call, and a test may have run it before to write
    // saved state, so a repeated call must keep the container and its state.
    void Build() {
        scope.Build(economy_test::EconomyWorld::WalletAndLocks(
            {&game::RewardsInstaller::InstallRewards, &game::TasksInstaller::InstallTasks,
             &game::SevenDaysEventQuestInstaller::InstallSevenDaysEventQuest}));
    }
    game::SevenDaysEventQuestModule& Ordinary() {
        Build();
        return scope.Resolve<game::SevenDaysEventQuestModule>();
    }
    game::LimitedEventSevenDaysEventQuestModule& Limited() {
        Build();
        return scope.Resolve<game::LimitedEventSevenDaysEventQuestModule>();
    }
    // Does not build first: obtain a module beforehand, or there is no container to resolve the
    // publisher from and no tracker to count the kill.
    void Kill(int times = 1) {
        for (int i = 0; i < times; ++i)
            scope.Resolve<engine::IPublisher<game::EnemyKilledEvent>>().Publish(game::EnemyKilledEvent{});
    }
    engine::DateTime& Now() { return scope.Clock().Now; }
    std::int64_t Coins() { return scope.Resolve<game::GameResourcesModule>().Count(*coins); }
    // The "Stage" values of the "SevenDaysEvent" events sent so far.
    std::vector<std::int32_t> Stages() {
        std::vector<std::int32_t> stages;
        for (const auto& event : scope.Analytics().Events) {
            if (event.name != "SevenDaysEvent") continue;
            // Both at() and std::get throw when Stage is missing or holds another type, so a
            // malformed event fails the test instead of being skipped.
            stages.push_back(std::get<std::int32_t>(event.values.at("Stage")));
        }
        return stages;
    }

    // Declared before world, which is constructed from it, and therefore also destroyed after it.
    economy_test::EconomyScope scope;
    economy_test::EconomyWorld world{scope};
    game::SevenDaysEventQuestConfig ordinary;
    game::LimitedEventSevenDaysEventQuestConfig limited;
    const game::CoinsResource* coins = nullptr;
    std::map<std::string, const game::TaskBase*> taskIds;
};

}  // namespace seven_days_test
