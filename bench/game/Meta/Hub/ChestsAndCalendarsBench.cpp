/*
 * Times three pieces of hub work: a chest arriving at a full queue, the recalculation of offline
 * rewards, and the search of the login calendars for something to claim. The benchmarks share one
 * shape: a test wallet is built, StatesOf() puts a default saved state in a container, and the
 * module under test reads it through a LazyState. The chest benchmark reports time only, while the
 * other two also report allocations per iteration.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/ISubscriber.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Idle/Chests/ChestModuleConfig.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/Data/LootBox/FixedLootBoxConfig.h"
#include "game/Data/OfflineRewardConfig.h"
#include "game/Meta/Calendar/LoginRewardConfig.h"
#include "game/Meta/Calendar/LoginRewardModule.h"
#include "game/Meta/IdleOfflineReward/OfflineRewardModule.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Equipment/LootBox/LootBoxModule.h"
#include "game/Progress/GameResources/Events/GameResourceEvents.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/IdleMetaChests/IdleChestsModule.h"
#include "game/Progress/Levels/Statistic/ILevelPassStatistic.h"
#include "tests/game/Progress/Economy/Rewards/Support/RewardsWallet.h"
#include "tests/support/AllocationCounter.h"

namespace hub_bench {

using namespace game;

class OpenLocks final : public ILocksResolver {
public:
    bool IsUnlocked(const Lock*) override { return true; }
};

class Waves final : public ILevelPassStatistic {
public:
    // For the radar benchmark, 12 is past the 10 in WavesPerLevel and short of the 30.
    int WavesCount(LevelMode) const override { return 12; }
};

// Builds a container whose only registered instance is a default-constructed T. The caller has to
// hold the returned pointer for as long as a LazyState made from it is in use, because the
// container owns the state.
template <class T>
std::unique_ptr<engine::Container> StatesOf() {
    engine::ContainerBuilder builder;
    builder.RegisterInstance(std::make_unique<T>());
    return builder.Build();
}

// Reads the count at the moment of the call, so it belongs right after the measured loop.
// kAvgIterations divides the total by the iterations: 500 allocations over 100 iterations show as
// 5.
void CountAllocations(benchmark::State& state, const testing_support::AllocationCounter& allocations) {
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
}

}  // namespace hub_bench

using namespace hub_bench;

// A chest granted to a full queue, inside the wallet's add: the earliest chest is opened (one loot-box
// pull granting coins), its slot emptied and its item removed, and the new chest placed there.
static void BM_ChestEnqueueMakingRoomInsideWalletAdd(benchmark::State& state) {
    rewards_test_support::RewardsWallet economy;
    auto& records = economy.Scope().Records();
    const CoinsResource& coins = records.Add(CoinsResource{});
    FixedLootBoxConfig boxRecord;
    boxRecord.ResourceDrops = {ResourceDrop{coins, 4, 4}};
    // The box is added before the chest because ContentsConfig takes the address of the record
    // that Add() returns, not of the local boxRecord.
    const FixedLootBoxConfig& box = records.Add(boxRecord, "Box_Coins");
    ChestResourceData chestRecord;
    // Nothing in this benchmark moves the clock, so these 15 minutes never run out and the chests
    // in the queue do not become ready by waiting.
    chestRecord.OpenTime.SetSeconds(900);
    chestRecord.ContentsConfig = &box;
    const ChestResourceData& chest = records.Add(chestRecord, "Chest_Common");
    GameResourcesModule& wallet = economy.Build();
    ChestModuleConfig config;
    auto states = StatesOf<IdleMetaChestsState>();
    auto boxStates = StatesOf<LootBoxModuleState>();
    LazyState<IdleMetaChestsState> chestsState{*states};
    LazyState<LootBoxModuleState> boxesState{*boxStates};
    // Loot boxes pay into the same wallet that receives the chests, so opening a chest adds coins
    // while the outer wallet.Add() is still running.
    LootBoxModule lootBoxes{boxesState, wallet};
    Waves waves;
    // The module hears of new chests through the UnStackableResourceCountChanged subscriber, not
    // by a direct call. It therefore has to exist before the first chest is added below.
    IdleChestsModule chests{chestsState,
                            &lootBoxes,
                            nullptr,
                            nullptr,
                            nullptr,
                            &waves,
                            &wallet,
                            &config,
                            &economy.Scope().Resolve<IDefinitionsProvider>(),
                            &economy.Scope().Clock(),
                            &economy.Scope().Resolve<engine::ISubscriber<UnStackableResourceCountChanged>>()};
    // Fills the queue up to its limit outside the timed loop, so that the first measured add
    // already has to make room.
    for (std::size_t i = 0; i < IdleChestsModule::QueueLimit; ++i)
        wallet.Add(chest, 1, Grade::Common, "bench", false);
    for (auto _ : state) {
        // One chest leaves and one enters, so the queue is full again for the next iteration and
        // the work stays the same.
        wallet.Add(chest, 1, Grade::Common, "bench", false);
        benchmark::DoNotOptimize(chests.ChestsQueue().data());
    }
}
BENCHMARK(BM_ChestEnqueueMakingRoomInsideWalletAdd);

// The radar's pending amounts over eight resources, as the radar window does every second.
static void BM_OfflineRecalculateRewards8Rows(benchmark::State& state) {
    rewards_test_support::RewardsWallet economy;
    std::vector<const GameResource*> resources;
    // The addresses of the stored records are kept while more are added, which relies on Add()
    // leaving earlier records in place.
    for (int i = 0; i < 8; ++i) {
        resources.push_back(
            &economy.Scope().Records().Add(economy_test::NamedResource("Res_" + std::to_string(i))));
    }
    economy.Build();
    OfflineRewardConfig config;
    config.LimitTime.SetSeconds(8 * 3600);
    config.LimitTimeForPOI.SetSeconds(3600);
    config.WavesPerLevel = {0, 10, 30};
    for (const GameResource* resource : resources) {
        // Each cell has three figures, as many as WavesPerLevel has entries.
        config.RewardCells.push_back(OfflineRewardCell{nullptr, resource, {600, 1200, 1800}});
    }
    auto states = StatesOf<OfflineRewardModuleState>();
    LazyState<OfflineRewardModuleState> radarState{*states};
    OpenLocks locks;
    Waves waves;
    OfflineRewardModule radar{radarState, config, locks, economy.Scope().Clock(), waves};
    bool unlocked = false;
    // Loading comes before the clock is moved, so the three hours below count as time passed since
    // the load.
    radar.OnMetaLoaded(unlocked);
    // Three hours are 10,800 seconds: below the LimitTime of 28,800, so the amounts are not cut
    // off by it, and past the 3,600 of LimitTimeForPOI.
    economy.Scope().Clock().Now = economy.Scope().Clock().Now + engine::TimeSpan::FromHours(3);
    radar.MultipltyRewards(2);
    testing_support::AllocationCounter allocations;
    for (auto _ : state) {
        // The clock stands still during the loop, so every iteration works out the same amounts
        // again.
        radar.RecalculateRewards();
        benchmark::DoNotOptimize(radar.RewardAvailable());
    }
    CountAllocations(state, allocations);
}
BENCHMARK(BM_OfflineRecalculateRewards8Rows);

// Whether the hub's main button shows the calendars' badge, over five calendars of thirty days with
// every unlocked day claimed (the longest walk).
static void BM_LoginHasUnclaimedRewards5x30(benchmark::State& state) {
    rewards_test_support::RewardsWallet economy;
    const CoinsResource& coins = economy.Scope().Records().Add(CoinsResource{});
    economy.Build();
    std::vector<std::unique_ptr<LoginRewardConfig>> calendars;
    std::vector<const LoginRewardConfig*> configs;
    for (int i = 0; i < 5; ++i) {
        auto calendar = std::make_unique<LoginRewardConfig>();
        calendar->SetAssetName("Calendar_" + std::to_string(i));
        calendar->IsDisplayedOnMainScreen = true;
        calendar->DayRewards.assign(30, RewardList{{RewardWrapper(coins, 10)}});
        // The raw pointer is taken before the unique_ptr is moved away. Moving it, or growing the
        // vector, does not move the calendar itself, so the pointers in configs hold as long as
        // calendars does.
        configs.push_back(calendar.get());
        calendars.push_back(std::move(calendar));
    }
    auto states = StatesOf<LoginRewardModuleState>();
    LazyState<LoginRewardModuleState> loginState{*states};
    for (const LoginRewardConfig* config : configs) {
        // Writes straight into the state object that loginState reads, before the module is built.
        // The map is keyed by Id(), so two calendars with the same Id would share one entry. The
        // parentheses make 29 flags that are all true, one fewer than the 30 days; a search that
        // can stop at the first unclaimed day finds none among them and has to go on.
        states->Resolve<LoginRewardModuleState>().rewardsDailyLoginData[config->Id()] = {
            std::vector<bool>(29, true), engine::DateTime::MinValue};
    }
    OpenLocks locks;
    LoginRewardModule login{loginState, configs, locks, economy.Scope().Clock()};
    benchmark::DoNotOptimize(login.HasUnclaimedRewards());
    testing_support::AllocationCounter allocations;
    // The result goes to DoNotOptimize because nothing else uses it, and the compiler could
    // otherwise drop the work.
    for (auto _ : state) benchmark::DoNotOptimize(login.HasUnclaimedRewards());
    CountAllocations(state, allocations);
}
BENCHMARK(BM_LoginHasUnclaimedRewards5x30);
