/*
 * Puts together the world that the mini event tests run in: an economy container with wallet,
 * locks, task trackers, rewards and message brokers, two kill tasks, and events built in code. The
 * constructor completes the container; a test then adds events, opens their locks, and makes a
 * module or a controller. Both work on the one state record, which lives in a small container of
 * its own and is reached through LazyState.
 */
#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/MessagingRegistration.h"
#include "game/Battle/Units/EnemyEvents.h"
#include "game/Core/App/Meta/States/LazyState.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Data/Quests/Tasks/KillMonstersTask.h"
#include "game/Meta/MiniEvents/MiniEventConfig.h"
#include "game/Meta/MiniEvents/MiniEventEvents.h"
#include "game/Meta/MiniEvents/MiniEventsModule.h"
#include "game/Meta/MiniEvents/MiniEventsModuleState.h"
#include "game/Meta/Tasks/TaskEvents.h"
#include "game/Meta/Tasks/TasksInstaller.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Economy/Rewards/RewardEvents.h"
#include "game/Progress/Economy/Rewards/RewardsInstaller.h"
#include "tests/game/Progress/Support/EconomyScope.h"
#include "tests/game/Progress/Support/EconomyWorld.h"

namespace game::mini_events_test {

// Locks that are open once listed.
class OpenLocks final : public ILocksResolver {
public:
    // A null lock counts as open; any other is closed until its address is in the set. Locks are
    // told apart by address, so two locks with equal contents still open separately.
    bool IsUnlocked(const Lock* lock) override { return !lock || open.contains(lock); }
    std::set<const Lock*> open;
};

// An economy root with the task trackers and the reward service, kill tasks "kills" and "more", crystals
// and coins, and mini events made in code over one record.
class MiniEventsFixture {
public:
    MiniEventsFixture() {
        crystals = &scope.Records().Add(CrystalsResource{});
        coins = &scope.Records().Add(CoinsResource{});
        kills.SetAssetName("kills");
        more.SetAssetName("more");
        // Set before Build, where the container is put together. The lambda uses `world`, which is
        // declared after `scope` but already exists when the constructor's body runs.
        scope.Extra = [this](engine::ContainerBuilder& builder) {
            world.Register(builder);
            engine::RegisterMessageBrokers<QuestOrAchievementCompletedEvent, QuestOrAchievementClaimedEvent,
                                           RewardsClaimedEvent, EnemyKilledEvent, MiniEventChangedEvent>(
                builder, engine::MessageBrokerOptions{});
        };
        scope.Build(economy_test::EconomyWorld::WalletAndLocks(
            {&RewardsInstaller::InstallRewards, &TasksInstaller::InstallTasks}));
    }

    // A task of `task` with steps of the given counts, each rewarding `count` coins.
    ProgressiveTask Task(const TaskBase& task, std::vector<std::int32_t> counts) const {
        ProgressiveTask result;
        result.Task = task;
        for (std::int32_t needed : counts) {
            ProgressiveTaskStep step;
            step.NeededCount = needed;
            // The reward follows the needed count: steps of 10 and 20 kills pay 10 and 20 coins,
            // 30 in all.
            step.Rewards = {ResourceRewardData(*coins, needed, Grade::Common)};
            result.Steps.push_back(std::move(step));
        }
        return result;
    }
    // An event `id` on `days` (none: the fixed-duration event of a day), behind its own lock.
    MiniEventConfig& Event(std::string id, DayOfWeekFlag days, std::int32_t cycles,
                           std::vector<ProgressiveTask> tasks) {
        auto config = std::make_unique<MiniEventConfig>();
        config->SetAssetName(std::move(id));
        config->DaysOfWeek = days;
        config->FixedDuration = SerializedTime(86400);
        // Each event gets a new lock object, so opening one event leaves the others closed.
        config->Lock = std::make_shared<ByCompletedWavesLock>();
        config->Cycles = cycles;
        config->MainResource = DefinitionRef<GameResourceBase>(crystals);
        config->_tasks = std::move(tasks);
        // The list holds pointers, so the reference returned here, and the addresses given to
        // controllers and modules, stay valid when later events make the list grow.
        events.push_back(std::move(config));
        return *events.back();
    }
    void Open(const MiniEventConfig& config) { locks.open.insert(config.Lock.get()); }
    // Takes the events made so far, in the order they were made, so Event has to be called first
    // for each event the module should know. The module gets plain pointers; the fixture keeps the
    // ownership.
    std::unique_ptr<MiniEventsModule> Module() {
        std::vector<const MiniEventConfig*> configs;
        for (const auto& config : events) configs.push_back(config.get());
        return std::make_unique<MiniEventsModule>(lazyState, configs, scope.Clock(), locks,
                                                  &scope.Resolve<engine::IPublisher<MiniEventChangedEvent>>(),
                                                  scope.Root());
    }
    MiniEventsModuleState& State() { return lazyState.Value(); }

    economy_test::EconomyScope scope;
    // Members are initialised in the order of declaration, so `world` has to follow `scope`, and
    // `lazyState` has to follow `states`, the container it is built from.
    economy_test::EconomyWorld world{scope};
    const CrystalsResource* crystals = nullptr;
    const CoinsResource* coins = nullptr;
    KillMonstersTask kills;
    KillMonstersTask more;
    std::vector<std::unique_ptr<MiniEventConfig>> events;
    OpenLocks locks;
    std::unique_ptr<engine::Container> states = [] {
        engine::ContainerBuilder builder;
        builder.RegisterInstance(std::make_unique<MiniEventsModuleState>());
        return builder.Build();
    }();
    LazyState<MiniEventsModuleState> lazyState{*states};
};

}  // namespace game::mini_events_test
