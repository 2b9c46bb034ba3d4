/*
 * Times three battle pass operations and reports allocations per iteration beside the time. Each
 * benchmark fills a config by hand, puts a default state object in a container of its own and
 * builds the pass over a LazyState of that container. The config, the container and the LazyState
 * are declared before the pass, so they outlive it. The measured call is made once before the
 * AllocationCounter is created, which keeps first-call work out of the count.
 */
#include <benchmark/benchmark.h>
#include <deque>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/support/AllocationsPerIteration.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Meta/BattlePass/BaseChampionshipPassModule.h"
#include "game/Meta/BattlePass/PointBattlePassModule.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/Levels/Statistic/ILevelPassStatistic.h"
#include "tests/game/Progress/Economy/Rewards/Support/RewardsWallet.h"
#include "tests/support/AllocationCounter.h"

namespace battle_pass_bench {

class BenchPass final
    : public game::PointBattlePassModule<game::PointBattlePassState, game::PointBattlePassConfig> {
public:
    // The name goes to the base as a literal because _id is not constructed until the base
    // constructor has finished.
    BenchPass(game::LazyState<game::PointBattlePassState>& state, game::RewardsApplier& rewards,
              const game::GlobalBattlePassConfig& global, game::IAnalyticsProvider& analytics,
              const game::PointBattlePassConfig& config)
        : PointBattlePassModule(state, rewards, global, analytics, config, "BenchPass") {}
    const std::string& Id() const override { return _id; }

private:
    std::string _id = "BenchPass";
};

// 400 lies above the highest step wave of the championship benchmark, 11 * 30 + 29 = 359, whatever
// mode is asked for. With more leagues or steps there, this figure has to grow too if it is to
// stay past them all.
class Waves final : public game::ILevelPassStatistic {
public:
    int WavesCount(game::LevelMode) const override { return 400; }
};

class Open final : public game::ILocksResolver {
public:
    // The pointer is not read, so a null lock counts as unlocked too.
    bool IsUnlocked(const game::Lock*) override { return true; }
};

class BenchChampionship final
    : public game::BaseChampionshipPassModule<game::MainChampionshipPassModuleState> {
public:
    // The fifth base argument is null, so UpdateProgress() is measured without that collaborator.
    BenchChampionship(game::LazyState<game::MainChampionshipPassModuleState>& state,
                      const game::ChampionshipPassConfig& config, game::ILevelPassStatistic& statistic,
                      game::RewardsApplier& rewards, game::ILocksResolver& locks)
        : BaseChampionshipPassModule(state, config, statistic, rewards, nullptr, locks, "BenchChampionship") {
    }
};

// Drops what it is given, so the points benchmark pays for preparing and passing its events but
// not for delivering them.
class NullAnalytics final : public game::IAnalyticsProvider {
public:
    void TrackEvent(std::string_view, const game::AnalyticsParameters&, game::AnalyticsNetworkType) override {
    }
    void SetParam(std::string_view, std::string_view, game::AnalyticsNetworkType) override {}
};

}  // namespace battle_pass_bench

// Points from a claimed task that pass three levels at once: the unlock walk, three level-up events and
// one state update.
static void BM_PointPassAddPointsAcrossThreeLevels(benchmark::State& state) {
    rewards_test_support::RewardsWallet economy;
    const auto& coins = economy.Scope().Records().Add(game::CoinsResource{});
    economy.Build();
    game::PointBattlePassConfig config;
    for (int level = 1; level <= 20; ++level) {
        game::PointBattlePassStep step;
        step.level = level;
        // The thresholds are running totals of 10, 20, 30 and so on up to 200. From zero,
        // AddPoints(30) just reaches level 3 and stays below the 40 of level 4.
        step.pointsToUnlock = level * 10;
        step.free = game::RewardWrapper(coins, 10);
        config.steps.push_back(step);
    }
    engine::ContainerBuilder builder;
    builder.RegisterInstance(std::make_unique<game::PointBattlePassState>());
    auto scope = builder.Build();
    game::LazyState<game::PointBattlePassState> lazy(*scope);
    game::GlobalBattlePassConfig global;
    battle_pass_bench::NullAnalytics analytics;
    battle_pass_bench::BenchPass pass(lazy, economy.Scope().Resolve<game::RewardsApplier>(), global,
                                      analytics, config);
    pass.SetupBattlePass(true);
    // The progress records the walk needs are in place before counting starts; the reset in the
    // loop changes them where they are and removes none.
    pass.AddPoints(30);
    testing_support::AllocationCounter allocations;
    for (auto _ : state) {
        // Only the timer stops here. The allocation counter goes on, so anything the reset
        // allocated would show in the result.
        state.PauseTiming();
        // Points and unlock flags go back together, so that every iteration passes the same three
        // levels. Without the reset the total would grow by 30 a call, and after seven calls its
        // 210 points would be past the last threshold of 200, leaving nothing to unlock.
        pass.State().points = 0;
        for (auto& [level, record] : pass.State().progress) record.isLevelUnlocked = false;
        state.ResumeTiming();
        pass.AddPoints(30);
    }
    bench_support::SetAllocations(state, allocations);
}
BENCHMARK(BM_PointPassAddPointsAcrossThreeLevels);

// The pass screens refill their rows from the pass at every refresh: 50 levels.
static void BM_BattlePassActiveStepsOfFiftyLevels(benchmark::State& state) {
    rewards_test_support::RewardsWallet economy;
    const auto& coins = economy.Scope().Records().Add(game::CoinsResource{});
    economy.Build();
    game::PointBattlePassConfig config;
    // No points are added in this benchmark, so the rows are read from a pass still at its start.
    for (int level = 1; level <= 50; ++level) {
        game::PointBattlePassStep step;
        step.level = level;
        step.pointsToUnlock = level * 10;
        step.free = game::RewardWrapper(coins, 10);
        config.steps.push_back(step);
    }
    engine::ContainerBuilder builder;
    builder.RegisterInstance(std::make_unique<game::PointBattlePassState>());
    auto scope = builder.Build();
    game::LazyState<game::PointBattlePassState> lazy(*scope);
    game::GlobalBattlePassConfig global;
    battle_pass_bench::BenchPass pass(lazy, economy.Scope().Resolve<game::RewardsApplier>(), global,
                                      economy.Scope().Analytics(), config);
    pass.SetupBattlePass(true);
    pass.GetActiveSteps();
    testing_support::AllocationCounter allocations;
    for (auto _ : state) benchmark::DoNotOptimize(pass.GetActiveSteps().data());
    bench_support::SetAllocations(state, allocations);
}
BENCHMARK(BM_BattlePassActiveStepsOfFiftyLevels);

// A championship screen refreshes every league from the mode's waves: 12 leagues of 30 steps.
static void BM_ChampionshipUpdateProgressOfTwelveLeagues(benchmark::State& state) {
    rewards_test_support::RewardsWallet economy;
    const auto& coins = economy.Scope().Records().Add(game::CoinsResource{});
    economy.Build();
    game::ChampionshipPassConfig config;
    // The config keeps the addresses of these elements. A deque leaves existing elements in place
    // when it grows at the end, where a vector could move them and leave the pointers dangling.
    std::deque<game::MainChampionshipBattlePassConfig> passes;
    for (int league = 0; league < 12; ++league) {
        game::MainChampionshipBattlePassConfig pass;
        // Gives the twelve leagues distinct tiers: leagues 0 to 6 take the values 0 to 6, and
        // leagues 7 to 11 take 101 to 105.
        pass.Tier =
            league < 7 ? static_cast<game::PartTier>(league) : static_cast<game::PartTier>(94 + league);
        for (int i = 0; i < 30; ++i) {
            game::ProgressBattlePassStep step;
            // Waves run on from league to league: the first has 0 to 29, the second 30 to 59, the
            // last 330 to 359.
            step._wave = league * 30 + i;
            step._free = game::RewardWrapper(coins, 10);
            pass.steps.push_back(step);
        }
        passes.push_back(std::move(pass));
        // The address is taken after the move, from the stored element; the local pass is gone at
        // the end of this turn of the loop.
        config._configs.emplace_back(&passes.back());
    }
    engine::ContainerBuilder builder;
    builder.RegisterInstance(std::make_unique<game::MainChampionshipPassModuleState>());
    auto scope = builder.Build();
    game::LazyState<game::MainChampionshipPassModuleState> lazy(*scope);
    battle_pass_bench::Waves waves;
    battle_pass_bench::Open locks;
    battle_pass_bench::BenchChampionship championship(lazy, config, waves,
                                                      economy.Scope().Resolve<game::RewardsApplier>(), locks);
    championship.UpdateProgress();
    testing_support::AllocationCounter allocations;
    // The wave count stays at 400, so each iteration refreshes progress from unchanged input.
    for (auto _ : state) championship.UpdateProgress();
    bench_support::SetAllocations(state, allocations);
}
BENCHMARK(BM_ChampionshipUpdateProgressOfTwelveLeagues);
