/*
 * Times four frequent requests to the economy: adding scaled coins, checking a composite lock,
 * drawing a chest's rewards and reading the might text. All four build a ScaledEconomy, which sets
 * up the wallet, rewards and locks in a root container and the coin scaling in a child container
 * for the scene. The stubs for analytics, scaling and might shares do next to nothing, so the time
 * belongs to the modules around them. The might benchmark adds its own service and shares on top.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/MessagingRegistration.h"
#include "engine/messaging/Subscription.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Data/Locks/CompositeLock.h"
#include "game/Data/Rewards/RewardSetting.h"
#include "game/Meta/Might/MightConfig.h"
#include "game/Meta/Might/MightProviderBase.h"
#include "game/Meta/Might/MightService.h"
#include "game/Meta/Might/PetMightConfig.h"
#include "game/Progress/Economy/Locks/LocksResolver.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/Economy/Rewards/RewardsInstaller.h"
#include "game/Progress/Economy/Rewards/RewardsRandom.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/GameResources/ResourceScaling/IResourceScaler.h"
#include "game/Progress/GameResources/ResourceScaling/ResourceScalerFactory.h"
#include "game/Progress/GameResources/ResourceScaling/ResourceScalingService.h"
#include "tests/game/Progress/Support/EconomyScope.h"
#include "tests/game/Progress/Support/EconomyWorld.h"

namespace economy_bench {

using namespace game;

// Drops every event, so a reported coin reward costs the call and its parameters but no delivery.
class NullAnalytics final : public IAnalyticsProvider {
public:
    void TrackEvent(std::string_view, const AnalyticsParameters&, AnalyticsNetworkType) override {}
    void SetParam(std::string_view, std::string_view, AnalyticsNetworkType) override {}
};

// Its empty dependency list tells the container to build it without arguments.
class BenchCoinsScaler final : public GenericResourceScalerBase<CoinsResource> {
public:
    using Dependencies = engine::TypeList<>;
    // Changes the amount in place: 100 coins become 150.
    void Scale(double& count) override { count *= 1.5; }
};

// A share of constant size for whichever feature it is given, so that seven of them can fill a
// service without pets, parts or trees behind them.
class FixedShare final : public MightProviderBase<PetMightConfig> {
public:
    FixedShare(engine::ISubscriber<FeatureChangeEvent>& changes, const PetMightConfig& config,
               GameFeature feature)
        : MightProviderBase(changes, config), _feature(feature) {}
    GameFeature Feature() const override { return _feature; }

protected:
    float CalculateMight() override { return 1234.5f; }

private:
    GameFeature _feature;
};

// The wallet, rewards and locks of a player in a meta scene whose coins are scaled.
class ScaledEconomy {
public:
    ScaledEconomy() {
        auto& records = scope.Records();
        // Both resources go into the records before Build. The pointers refer to the stored
        // objects, which live as long as scope.
        coins = &records.Add(CoinsResource{});
        crystals = &records.Add(CrystalsResource{});
        scope.Extra = [this](engine::ContainerBuilder& builder) {
            basics.Register(builder);
            builder.RegisterInstance(analytics).As<IAnalyticsProvider>();
            engine::RegisterMessageBrokers<FeatureChangeEvent, MightChangedEvent>(
                builder, engine::MessageBrokerOptions{});
        };
        scope.Build(economy_test::EconomyWorld::WalletAndLocks({&RewardsInstaller::InstallRewards}));
        // Scaling is registered in the child only, so it lasts as long as the scene while the
        // wallet stays in the root.
        scene = scope.Root().CreateChild([](engine::ContainerBuilder& builder) {
            builder.Register<ResourceScalerFactory>(engine::Lifespan::Scoped).AsSelf();
            builder.Register<ResourceScalingService>(engine::Lifespan::Scoped).AsSelfAndInterfaces();
            // Registered under its generic base, which names the resource type, so it is found as
            // the scaler for coins. Crystals get none.
            builder.Register<BenchCoinsScaler>(engine::Lifespan::Scoped)
                .As<GenericResourceScalerBase<CoinsResource>>();
        });
    }
    // The scene is closed while its parent is still alive: members are destroyed only after this
    // body, with scope, the first declared, going last.
    ~ScaledEconomy() { scene->Dispose(); }

    economy_test::EconomyScope scope;
    economy_test::EconomyWorld basics{scope};
    NullAnalytics analytics;
    const CoinsResource* coins = nullptr;
    const CrystalsResource* crystals = nullptr;
    std::unique_ptr<engine::Container> scene;
};

// A battle's coin reward: scaled by the scene, announced to ten listeners, reported to analytics.
void BM_CoinsAddThroughAScalingServiceToTenSubscribers(benchmark::State& state) {
    ScaledEconomy world;
    auto& wallet = world.scope.Resolve<GameResourcesModule>();
    auto& changes = world.scope.Resolve<engine::ISubscriber<GameResourceCountChanged>>();
    // The subscriptions are kept for the whole run, so that all ten handlers are in place for
    // every add.
    std::vector<engine::Subscription> subscriptions;
    std::int64_t seen = 0;
    for (int i = 0; i < 10; ++i)
        subscriptions.push_back(changes.Subscribe([&seen](const GameResourceCountChanged&) { ++seen; }));
    // The wallet is not emptied between rounds, so the balance keeps growing through the run.
    for (auto _ : state) wallet.Add(*world.coins, 100, Grade::Common, "bench");
    benchmark::DoNotOptimize(seen);
}
BENCHMARK(BM_CoinsAddThroughAScalingServiceToTenSubscribers);

// An offer's unlock condition of eight wave conditions, all open.
void BM_AndOfEightLeafLocks(benchmark::State& state) {
    ScaledEconomy world;
    auto& locks = world.scope.Resolve<LocksResolver>();
    auto all = std::make_shared<CompositeLock>();
    all->type = CompositeLock::Type::AND;
    // One closed leaf is enough to decide an AND. With all eight open, the check has to look at
    // each of them before it can answer.
    for (int i = 0; i < 8; ++i) {
        auto leaf = std::make_shared<ByCompletedWavesLock>();
        leaf->Wave = 0;
        all->locks.push_back(leaf);
    }
    for (auto _ : state) benchmark::DoNotOptimize(locks.IsUnlocked(all.get()));
}
BENCHMARK(BM_AndOfEightLeafLocks);

// A chest's draw of 100 units over five sets of ten entries.
void BM_PickRandomRewardsOf100OverFiveSetsOfTen(benchmark::State& state) {
    ScaledEconomy world;
    auto& applier = world.scope.Resolve<RewardsApplier>();
    // A fixed seed gives every run the same sequence of draws. It is not set again inside the
    // loop, so successive iterations still draw different rewards.
    world.scope.Resolve<RewardsRandom>().Generator.Seed(11);
    RewardSetting setting;
    setting.count = 100;
    for (int s = 0; s < 5; ++s) {
        RewardsSet set;
        // Set weights run from 1 to 5 and add up to 15, so the last set holds a third of the
        // weight.
        set.weight = s + 1;
        for (int e = 0; e < 10; ++e) {
            // The casts are needed because the two branches of ?: have different types, and the
            // compiler will not look for their common base by itself. Even entries are coins, odd
            // ones crystals.
            ResourceRewardData entry(e % 2 == 0 ? static_cast<const GameResourceBase&>(*world.coins)
                                                : static_cast<const GameResourceBase&>(*world.crystals),
                                     10 + e);
            // Weights from 1 to 10 add up to 55, so entries are uneven and a draw cannot treat
            // them all alike.
            entry.weight = e + 1;
            set.list.push_back(entry);
        }
        setting.sets.push_back(std::move(set));
    }
    for (auto _ : state) benchmark::DoNotOptimize(applier.PickRandomRewards(setting));
}
BENCHMARK(BM_PickRandomRewardsOf100OverFiveSetsOfTen);

// The advisor's button reads the total's text on every refresh.
void BM_MightCachedText(benchmark::State& state) {
    ScaledEconomy world;
    auto& changes = world.scope.Resolve<engine::ISubscriber<FeatureChangeEvent>>();
    PetMightConfig config;
    MightConfig mightConfig;
    // shares owns the objects and providers only points at them. The pointers stay good while the
    // vector grows, because each share has its own allocation.
    std::vector<std::unique_ptr<FixedShare>> shares;
    std::vector<IMightProvider*> providers;
    for (GameFeature feature :
         {GameFeature::Parts, GameFeature::Pets, GameFeature::Collectables, GameFeature::Artifacts,
          GameFeature::Tree, GameFeature::GoldenUpgrade, GameFeature::CombatMastery}) {
        shares.push_back(std::make_unique<FixedShare>(changes, config, feature));
        providers.push_back(shares.back().get());
    }
    MightService might(providers, changes, world.scope.Resolve<engine::IPublisher<MightChangedEvent>>(),
                       world.scope.Resolve<LocksResolver>(), mightConfig);
    // The first read makes the text. No change event is published after it, so the loop times just
    // the cached answer.
    benchmark::DoNotOptimize(might.GetMightAsString());
    for (auto _ : state) benchmark::DoNotOptimize(might.GetMightAsString());
    // The service is closed before the shares it points to.
    might.Dispose();
    for (auto& share : shares) share->Dispose();
}
BENCHMARK(BM_MightCachedText);

}  // namespace economy_bench
