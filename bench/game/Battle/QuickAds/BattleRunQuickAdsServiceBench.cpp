#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/TaskScheduler.h"
#include "engine/core/FrameLoop.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/MessageBroker.h"
#include "engine/random/Random.h"
#include "game/Battle/QuickAds/BattleRunQuickAdsService.h"
#include "game/Battle/QuickAds/QuickAdsService.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Battle/RunRecord/Experience/IdleExperienceController.h"
#include "game/Battle/RunRecord/ResourceController/IBattleResourceController.h"
#include "game/Core/App/Definitions/DefinitionsProvider.h"
#include "game/Core/App/Meta/States/LazyState.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Idle/QuickAds/QuickAdResourceVariant.h"
#include "game/Data/Idle/QuickAds/QuickAdsConfig.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Progress/Pets/PetController.h"
#include "game/Progress/Pets/PetSkinsModule.h"
#include "tests/support/AllocationCounter.h"

namespace quick_ads_bench {

using namespace game;

// Answers yes without looking at the lock, so a null lock counts as unlocked too and no offer is
// held back here.
class OpenLocks final : public ILocksResolver {
public:
    bool IsUnlocked(const Lock*) override { return true; }
};

// Discards whatever is handed in and reports a count of zero, which keeps resource bookkeeping out
// of the measurement.
class NoIntake final : public IBattleResourceController {
public:
    void Add(const ResourceRewardData&, std::string_view) override {}
    void Add(const GameResourceBase&, float, std::string_view, bool, bool) override {}
    void Add(std::span<const RewardWrapper>, std::string_view) override {}
    void AddUncollectedDrop(const GameResourceBase&, float) override {}
    void CollectDrops() override {}
    void OnDropCollected(const GameResourceBase&, float) override {}
    float GetResourceCount(const GameResourceBase&) const override { return 0; }
};

// One wave of a campaign run over ten eligible offers: the first nine lose their roll, the tenth is made.
void BM_QuickAdWalkOverTenEntries(benchmark::State& state) {
    // A fixed seed gives each call of this function the same sequence of rolls. The library may
    // call it several times while it settles on an iteration count.
    engine::Random::InitState(3);
    QuickAdsState saved;
    engine::ContainerBuilder builder;
    builder.RegisterInstance(saved);
    builder.Register<LazyState<QuickAdsState>>(engine::Lifespan::Singleton).AsSelf();
    builder.Register<QuickAdsService>(engine::Lifespan::Singleton).AsSelf();
    auto scope = builder.Build();

    CrystalsResource crystals;
    // The config stores plain pointers to these variants. Holding them through unique_ptr keeps
    // their addresses fixed while the vector grows, and declaring the vector before the config
    // lets it outlive those pointers.
    std::vector<std::unique_ptr<QuickAdResourceVariant>> variants;
    QuickAdsConfig config;
    for (int i = 0; i < 10; ++i) {
        auto& variant = *variants.emplace_back(std::make_unique<QuickAdResourceVariant>());
        variant.SetAssetName("Variant" + std::to_string(i));
        variant.Resource = DefinitionRef<GameResourceBase>(&crystals);
        variant.Value = 25;
        QuickAdEntry& entry = config.QuickAds.emplace_back();
        entry.Id = "Offer" + std::to_string(i);
        // Zero for offers 0 to 8 and one for offer 9 makes the outcome independent of the rolled
        // numbers and forces the walk to the end of the list.
        entry.Probability = i == 9 ? 1.0f : 0.0f;
        entry.WaveInterval = 1;
        entry.Variants.emplace_back(&variant);
    }

    engine::MessageBroker<NewWaveEvent> newWave;
    engine::MessageBroker<ShowQuickAdEvent> show;
    engine::MessageBroker<QuickAdClaimedEvent> claim;
    engine::MessageBroker<RequestSpawnTemporaryPetEvent> spawn;
    engine::MessageBroker<ExperienceCountChanged> experienceChanged;
    IdleExperienceController experience(experienceChanged);
    IdleLevelDataHolder holder;
    // Set before the service is constructed, so the service meets a campaign level from the start.
    holder.Mode = LevelMode::Main;
    NoIntake intake;
    OpenLocks locks;
    PetController pets;
    PetSkinsModule skins;
    engine::FrameLoop loop;
    // The run record counts its play time in a task of the frame loop.
    engine::TaskScheduler scheduler(loop);
    engine::MessageBroker<EnemyKilledEvent> kills;
    engine::MessageBroker<AdWatchEvent> watched;
    engine::MessageBroker<AdFailEvent> failed;
    DefinitionsProvider definitions{DefinitionsList{}, 0};
    BattleRunData run(kills, watched, failed, definitions, loop);
    BattleRunQuickAdsService service(scope->Resolve<QuickAdsService>(), newWave, config, show, experience,
                                     holder, claim, intake, locks, &pets, &skins, spawn, run);

    testing_support::AllocationCounter allocations;
    std::int64_t waves = 0;
    for (auto _ : state) {
        // Wave numbers cycle through 0 to 49, so the 53rd publish, with waves at 52, sends 2. This
        // keeps them small however long the benchmark runs.
        newWave.Publish(NewWaveEvent{static_cast<std::int32_t>(waves % 50), false});
        ++waves;
    }
    // Divides by the waves itself, so the counter needs no averaging flag. The loop body runs at
    // least once per call, which keeps the divisor above zero.
    state.counters["allocs/wave"] =
        benchmark::Counter(static_cast<double>(allocations.Count()) / static_cast<double>(waves));
    state.counters["offers"] = benchmark::Counter(static_cast<double>(service.Count()));
    // The service goes first because it uses the QuickAdsService resolved from the scope disposed
    // next. Both come after the report, so their work is not counted.
    service.Dispose();
    scope->Dispose();
}
BENCHMARK(BM_QuickAdWalkOverTenEntries);

}  // namespace quick_ads_bench
