/*
 * Measures per-frame ticks, one entitlement query and one state conversion for subscriptions and
 * ad buffs. Objects are set up before each loop, against a clock that no benchmark moves, so
 * entries do not run out while being measured. Three of the four benchmarks also report
 * allocations, through a counter made just before the loop and read right after it.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/AllocationsPerIteration.h"
#include "engine/core/DateTime.h"
#include "engine/messaging/MessageBroker.h"
#include "game/Progress/AdBuffs/AdBuffConfig.h"
#include "game/Progress/AdBuffs/AdBuffService.h"
#include "game/Progress/Economy/Rewards/RewardsInstaller.h"
#include "game/Progress/IdleMonetization/Subscriptions/Data/SubscriptionBase.h"
#include "game/Progress/IdleMonetization/Subscriptions/Module/IdleSubscriptionsModule.h"
#include "game/Progress/IdleMonetization/Subscriptions/Module/SubscriptionsInstaller.h"
#include "game/Progress/IdleMonetization/Subscriptions/Module/SubscriptionsStateMigration.h"
#include "tests/game/Core/App/Meta/Support/MetaFakes.h"
#include "tests/game/Core/App/Meta/Support/MetaTestContext.h"
#include "tests/game/Progress/Support/EconomyScope.h"
#include "tests/game/Progress/Support/EconomyWorld.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace game;

// The subscriptions of a player who owns all five kinds, in the economy tests' scope.
class OwnedSubscriptions {
public:
    OwnedSubscriptions() {
        auto& records = scope.Records();
        records.Add(SpeedyPass{}, "SpeedyPass");
        records.Add(NoAdsSubscription{}, "NoAdsSubscription");
        for (SubscriptionType type : {SubscriptionType::Resources_CPU, SubscriptionType::Resources_Prism,
                                      SubscriptionType::Resources_Artifacts}) {
            ResourceSubscription pass;
            pass.subscriptionType = type;
            // The enum's number goes into the name so that the three resource passes get three
            // different names.
            records.Add(pass, "ResourcePass_" + std::to_string(static_cast<int>(type)));
        }
        // Set before Build, so that the registrations of basics are there when the container is
        // put together. The callback captures this, so the object must not be moved.
        scope.Extra = [this](engine::ContainerBuilder& builder) { basics.Register(builder); };
        scope.Build(economy_test::EconomyWorld::WalletAndLocks(
            {&RewardsInstaller::InstallRewards, &SubscriptionsInstaller::InstallSubscriptions}));
        module = &scope.Resolve<IdleSubscriptionsModule>();
        const engine::DateTime now = scope.Clock().Now;
        // The cast relies on the enum's values running from 1 to 5.
        for (int type = 1; type <= 5; ++type) {
            IdleSubscriptionData entry;
            // Types 2 to 5 end as many days ahead as their number, for example type 3 in three
            // days. Type 1 carries MinValue instead of a date ahead.
            entry.DueTo = type == 1 ? engine::DateTime::MinValue : now + engine::TimeSpan::FromDays(type);
            entry.LastClaimDate = now;
            module->State().Subscriptions[static_cast<SubscriptionType>(type)] = entry;
        }
        // A first tick after the entries are in, so that any work done only once falls outside the
        // measured loop.
        module->Tick();
    }

    economy_test::EconomyScope scope{{std::string(IdleSubscriptionsModuleState::TypeName)}};
    // Must stay below scope, which it is built from: members are initialised in the order of
    // declaration.
    economy_test::EconomyWorld basics{scope};
    IdleSubscriptionsModule* module = nullptr;
};

// The expiry check every frame over five owned subscriptions.
void BM_IdleSubscriptionsModuleTickOverFiveEntries(benchmark::State& state) {
    OwnedSubscriptions owned;
    testing_support::AllocationCounter allocations;
    for (auto _ : state) owned.module->Tick();
    bench_support::SetAllocations(state, allocations);
}
BENCHMARK(BM_IdleSubscriptionsModuleTickOverFiveEntries);

// An entitlement as the battle asks it: the speed the speed button offers.
void BM_IdleSubscriptionsEntitlementQuery(benchmark::State& state) {
    OwnedSubscriptions owned;
    // Made after the set-up, so that the count is about the queries and not about building the
    // scope.
    testing_support::AllocationCounter allocations;
    for (auto _ : state) benchmark::DoNotOptimize(owned.module->Speed());
    bench_support::SetAllocations(state, allocations);
}
BENCHMARK(BM_IdleSubscriptionsEntitlementQuery);

// The conversion of a version-0 record with five products.
void BM_SubscriptionsStateMigrationOfFiveEntries(benchmark::State& state) {
    meta_test_support::MetaTestContext meta;
    // The fixed time lies before the dated entries of the record below. The nearest,
    // SpeedyPassWeek, ends 2 days and 14 hours later; SpeedyPassForever is the exception, with a
    // date in year 1.
    meta_test_support::FakeTimeProvider clock{
        engine::DateTime(2024, 5, 8, 10, 0, 0, engine::DateTimeKind::Utc)};
    SubscriptionsStateMigration migration{meta.Serializer(), clock};
    // Adjacent raw literals join into one JSON text without spaces or line breaks. It is const, so
    // each pass converts the same old record and never its own result.
    const std::string old =
        R"({"DailyBonusCollected":true,"SpeedyPassShownAfterBattle":false,"Subscriptions":{)"
        R"("NoAdsSubscription":{"DailyRewardCollected":false,"DueTo":"2024-05-20T00:00:00Z"},)"
        R"("NoAds_Subscription_10":{"DailyRewardCollected":true,"DueTo":"2024-05-22T00:00:00Z"},)"
        R"("NoAds_Subscription_20":{"DailyRewardCollected":true,"DueTo":"2024-06-01T00:00:00Z"},)"
        R"("SpeedyPassForever":{"DailyRewardCollected":true,"DueTo":"0001-01-01T00:00:00"},)"
        R"("SpeedyPassWeek":{"DailyRewardCollected":false,"DueTo":"2024-05-11T00:00:00Z"}}})";
    for (auto _ : state) benchmark::DoNotOptimize(migration.Execute(old));
}
BENCHMARK(BM_SubscriptionsStateMigrationOfFiveEntries);

// Two running ad buffs ticked every frame.
void BM_AdBuffServicesTickOverTwoBuffs(benchmark::State& state) {
    meta_test_support::FakeTimeProvider clock{
        engine::DateTime(2024, 5, 8, 10, 0, 0, engine::DateTimeKind::Utc)};
    // The brokers, the booster and the config are declared before the services and so outlive
    // them, which matters because the services are handed references to them.
    engine::MessageBroker<AdBuffAddedEvent> added;
    engine::MessageBroker<AdBuffExpiredEvent> expired;
    engine::MessageBroker<AdBuffAdAvailableEvent> adAvailable;
    engine::MessageBroker<BeforeStatChanged> before;
    engine::MessageBroker<AfterStatChanged> after;
    ParamModificatorBoosterData booster;
    booster.value = 0.05f;
    AdBuffConfig config;
    config.Duration = SerializedTime(1800);
    config.MaxDuration = SerializedTime(7200);
    config.FreeCooldown = SerializedTime(14400);
    config.Booster = DefinitionRef<ParamModificatorBoosterData>(&booster);
    config.Levels = {{10, 0}, {20, 5}};
    AdBuffState saved;
    // Sized to two at once and never grown, so the elements handed to the services keep their
    // addresses. Each service has its own element, while both share the config and the saved
    // state.
    std::vector<AdBuffData> data(2);
    std::vector<std::unique_ptr<AdBuffService>> buffs;
    for (AdBuffData& buff : data) {
        buffs.push_back(std::make_unique<AdBuffService>(
            config, buff, saved, clock, AdBuffPublishers{added, expired, adAvailable, before, after}, nullptr,
            nullptr));
        // Started once here; the loop only ticks, and with the clock standing still no time passes
        // for the buffs.
        buffs.back()->AddBuff();
    }
    testing_support::AllocationCounter allocations;
    // One pass ticks both buffs, so the reported time and allocations are for two ticks, not one.
    for (auto _ : state)
        for (const auto& buff : buffs) buff->Tick();
    bench_support::SetAllocations(state, allocations);
}
BENCHMARK(BM_AdBuffServicesTickOverTwoBuffs);

}  // namespace
