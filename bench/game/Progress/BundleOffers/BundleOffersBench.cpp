/*
 * Times what the bundle offer modules do each frame: the tick of twenty offers, the query for the
 * offers to show, and the tick of the bankrupt chain, each with its allocations. TwentyOffers and
 * RunningChain each build a module over their own records, fake clock and small state container.
 * The clock is never moved, so every iteration sees the same moment. Members are declared in the
 * order they depend on each other, with the module last so that it is destroyed first.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/support/AllocationsPerIteration.h"
#include "engine/core/DateTime.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/IdleMonetization/BankruptBundleOffer/BankruptBundleOfferModule.h"
#include "game/Progress/IdleMonetization/BundleOffers/BankruptBundleOffer.h"
#include "game/Progress/IdleMonetization/BundleOffers/BundleOffersModule.h"
#include "game/Progress/IdleMonetization/BundleOffers/DefaultBundleOffer.h"
#include "game/Progress/IdleMonetization/BundleOffers/GlobalBundleOffersConfig.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/game/Core/App/Meta/Support/MetaFakes.h"
#include "tests/game/Data/Support/RecordsInCode.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace game;

// Every lock is open.
class OpenLocks final : public ILocksResolver {
public:
    // Ignores its argument, so even a null lock counts as open and the locks hide no offer.
    bool IsUnlocked(const Lock*) override { return true; }
};

// Twenty offers over the game's root: every other one started an hour ago, each with a show and a remove
// condition, five pairs sharing a group.
class TwentyOffers {
public:
    // The member initializers have run by now, so statesRecord already points into the state
    // container. The order here is offers, then config, then module.
    TwentyOffers() {
        const auto& crystals =
            context.Root().Resolve<IDefinitionsProvider>().Get<GameResourceBase>("Crystals_Res");
        for (int i = 0; i < 20; ++i) {
            DefaultBundleOffer offer;
            offer._bundlePriority = i;
            offer.reward = ResourceRewardData(crystals, 10 + i);
            offer._showConditions.push_back(std::make_shared<ByCompletedWavesLock>());
            // Offers 0 and 1 share Group0, up to 8 and 9 in Group4. Offers 10 to 19 are given no
            // group.
            if (i < 10) offer._offerGroup = "Group" + std::to_string(i / 2);
            // Config and state both have to refer to the stored record, not to the local offer,
            // which ends with this turn of the loop.
            const auto& added = records.Add(offer, "Offer_" + std::to_string(i));
            config._bundleOffers.emplace_back(static_cast<const BundleOfferBase*>(&added));
            // Only even offers are written as started, at 09:00 on a 10:00 clock. Each group
            // therefore has one started offer and one that is not: Offer_0 and Offer_1 in Group0.
            if (i % 2 == 0)
                statesRecord->currentBundleOffers[added.Id()] = clock.Now - engine::TimeSpan::FromHours(1);
        }
        // Added only when its list is complete, and before the module is built from the same
        // provider.
        records.Add(config);
        module = std::make_unique<BundleOffersModule>(state, clock, locks, records.Provider(),
                                                      context.Root().Resolve<RewardsApplier>(), nullptr);
        // A first query outside the timing, so that the loops begin with the list already built
        // once.
        module->GetActiveBundleOffers(true);
    }

    root_test_support::MetaRootContext context;
    economy_test::RecordsInCode records;
    GlobalBundleOffersConfig config;
    meta_test_support::FakeTimeProvider clock{
        engine::DateTime(2024, 5, 8, 10, 0, 0, engine::DateTimeKind::Utc)};
    // Has to be declared before states. That initializer stores the pointer here, and a later
    // declaration would set it back to null.
    BundleOffersState* statesRecord = nullptr;
    // The raw pointer is taken before the record is moved into the builder. It stays good while
    // this container, the record's owner, lives.
    std::unique_ptr<engine::Container> states = [this] {
        engine::ContainerBuilder builder;
        auto record = std::make_unique<BundleOffersState>();
        statesRecord = record.get();
        builder.RegisterInstance(std::move(record));
        return builder.Build();
    }();
    LazyState<BundleOffersState> state{*states};
    OpenLocks locks;
    std::unique_ptr<BundleOffersModule> module;
};

// The per-frame tick: remove conditions, then expiry, over twenty listed offers.
void BM_BundleOffersModuleTickOverTwentyOffers(benchmark::State& state) {
    TwentyOffers offers;
    testing_support::AllocationCounter allocations;
    for (auto _ : state) offers.module->Tick();
    bench_support::SetAllocations(state, allocations);
}
BENCHMARK(BM_BundleOffersModuleTickOverTwentyOffers);

// The offers that may show, as the home tab's buttons ask for them, into the module's one reused list.
void BM_BundleOffersModuleGetActiveBundleOffersOverTwentyOffers(benchmark::State& state) {
    TwentyOffers offers;
    testing_support::AllocationCounter allocations;
    // Only the size is read, so no copy of the list is timed.
    for (auto _ : state) benchmark::DoNotOptimize(offers.module->GetActiveBundleOffers(true).size());
    bench_support::SetAllocations(state, allocations);
}
BENCHMARK(BM_BundleOffersModuleGetActiveBundleOffersOverTwentyOffers);

}  // namespace

namespace {

// The bankrupt chain of three links over the game's root, its first link running.
class RunningChain {
public:
    // The three links have to be in the records before the module is built, since it takes them
    // from the provider.
    RunningChain() {
        records.Add(context.Root().Resolve<IDefinitionsProvider>().Get<CoinsResource>(), "Coins_Res");
        for (int n = 1; n <= 3; ++n) {
            BankruptBundleOffer link;
            link._indexInChain = n;
            // Every tier gets the same settings, so the result does not depend on the tier the
            // module picks.
            for (PartTier tier : engine::EnumValues<PartTier>())
                link._settings.push_back({tier, SerializedTime(7200), SerializedTime(21600), 1});
            records.Add(link, "Bankrupt_" + std::to_string(n));
        }
        module = std::make_unique<BankruptBundleOfferModule>(
            state, clock, locks, context.Root().Resolve<RewardsApplier>(), records.Provider(), nullptr,
            nullptr, nullptr, nullptr, nullptr);
        // Actual() is dereferenced straight away, so a current link must exist. The links added
        // above and the open locks provide one.
        module->MarkBundleOfferSeen(*module->Actual());
    }

    root_test_support::MetaRootContext context;
    economy_test::RecordsInCode records;
    meta_test_support::FakeTimeProvider clock{
        engine::DateTime(2024, 5, 8, 10, 0, 0, engine::DateTimeKind::Utc)};
    // Starts from a default state. No pointer to the record is kept, because the module itself
    // brings the chain to its running link.
    std::unique_ptr<engine::Container> states = [] {
        engine::ContainerBuilder builder;
        builder.RegisterInstance(std::make_unique<BankruptBundleOfferModuleState>());
        return builder.Build();
    }();
    LazyState<BankruptBundleOfferModuleState> state{*states};
    OpenLocks locks;
    // Last, so that it is destroyed before the state, clock, locks and records it was given.
    std::unique_ptr<BankruptBundleOfferModule> module;
};

// The chain's per-frame check of the running link's lifetime.
void BM_BankruptBundleOfferModuleTick(benchmark::State& state) {
    RunningChain chain;
    testing_support::AllocationCounter allocations;
    for (auto _ : state) chain.module->Tick();
    bench_support::SetAllocations(state, allocations);
}
BENCHMARK(BM_BankruptBundleOfferModuleTick);

}  // namespace
