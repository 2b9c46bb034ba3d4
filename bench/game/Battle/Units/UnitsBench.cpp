/*
 * Measures the recurring costs of units in a battle: folding held effects into a value, reading a
 * cached parameter, ticking effects, taking a hit, stacking an effect again and running auras over
 * a crowd. The benchmarks share one shape: silence the log, build a fresh context with its units
 * and effect definitions, reach the steady state, and only then create the allocation counter and
 * enter the loop. That order keeps set-up out of both the timing and the allocation figures, so
 * new preparation belongs above the counter.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/Battle/Boosters/BoosterEffects/ApplyingBoosters/DebuffApplyingBooster.h"
#include "game/Battle/Boosters/Data/ApplyingBoosters/DebuffApplyingBoosterData.h"
#include "game/Battle/Enemies/EnemyBoosterEffectsHolder.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/support/AllocationCounter.h"

namespace units_bench {

using game::EquipType;
using game::ModificatorType;
using game::ParamType;

// Adds a modifier definition to the context under the given id and returns a reference to it.
// Units are handed its address, so the context has to outlive their use of it. Callers give a
// different id to each definition within one context.
game::ParamModificatorBoosterData& Definition(units_test::UnitsTestContext& context, const std::string& id,
                                              ParamType type, ModificatorType kind, float value,
                                              float time = 0) {
    auto& data = context.Definitions().Add<game::ParamModificatorBoosterData>(id);
    data.parameterType = type;
    data.modificationType = kind;
    data.value = value;
    data.time = time;
    return data;
}

void ReportAllocations(benchmark::State& state, const testing_support::AllocationCounter& allocations) {
    // The average flag divides the total by the iteration count, so 3,000 allocations over 1,000
    // passes show as 3.
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
}

// The context logs nothing while measured and its scene outlives the loop.
struct Quiet {
    // Declare this before the context: locals are destroyed in reverse order, so the console stays
    // off through the context's teardown as well.
    Quiet() { engine::Log::SetConsoleEnabled(false); }
    ~Quiet() { engine::Log::SetConsoleEnabled(true); }
};

}  // namespace units_bench

using namespace units_bench;

// One fold of Damage through an enemy holding 50 effects, 10 of them on Damage of all four kinds.
static void BM_FoldOverFiftyHeldEffectsTenApplicable(benchmark::State& state) {
    Quiet quiet;
    units_test::UnitsTestContext context;
    game::Enemy& enemy = context.SpawnEnemy("Target");
    const ModificatorType kinds[] = {ModificatorType::Abs, ModificatorType::PctStack, ModificatorType::Pct,
                                     ModificatorType::InversePlus};
    for (int i = 0; i < 50; ++i) {
        // Picks i = 0, 5, 10 and so on to 45, which is ten effects. As 5 and 4 share no factor,
        // the kind index i % 4 runs 0, 1, 2, 3 over them and repeats: three Abs, three PctStack,
        // two Pct and two InversePlus.
        const bool applicable = i % 5 == 0;
        const ParamType type = applicable ? ParamType::Damage : static_cast<ParamType>(i % 2 == 0 ? 0 : 2);
        enemy.AddEffect(
            &Definition(context, "Fold" + std::to_string(i), type, kinds[i % 4], 0.01f * float(i + 1)), 1,
            EquipType::None);
    }
    game::EnemyBoosterEffectsHolder& holder = *enemy.BoosterEffectsHolder();
    testing_support::AllocationCounter allocations;
    for (auto _ : state) {
        // Starting again from 100 on each pass keeps one fold's result from feeding the next,
        // which would make the value drift with the iteration count.
        float value = 100;
        holder.ProcessParam(ParamType::Damage, value, true, nullptr, EquipType::None);
        benchmark::DoNotOptimize(value);
    }
    ReportAllocations(state, allocations);
}
BENCHMARK(BM_FoldOverFiftyHeldEffectsTenApplicable);

// A scalar parameter read again while nothing reports a change: a cache hit.
static void BM_CachedParameterRead(benchmark::State& state) {
    Quiet quiet;
    units_test::UnitsTestContext context;
    game::Enemy& enemy = context.SpawnEnemy("Walker");
    enemy.AddEffect(&Definition(context, "Haste", ParamType::MoveSpeed, ModificatorType::Pct, 0.2f), 1,
                    EquipType::None);
    game::UnitParameters& parameters = enemy.Parameters();
    // This first read fills the cache after the effect was added. Without it the first measured
    // pass would include the computation.
    benchmark::DoNotOptimize(parameters.MoveSpeed());
    testing_support::AllocationCounter allocations;
    for (auto _ : state) benchmark::DoNotOptimize(parameters.MoveSpeed());
    ReportAllocations(state, allocations);
}
BENCHMARK(BM_CachedParameterRead);

// One frame of effect ticks for a wave of 300 enemies holding 5 timed effects each.
static void BM_TickThreeHundredEnemiesWithFiveEffects(benchmark::State& state) {
    Quiet quiet;
    units_test::UnitsTestContext context;
    std::vector<game::ParamModificatorBoosterData*> definitions;
    for (int i = 0; i < 5; ++i) {
        // The five definitions take the enumerators 0 to 4 and are shared by all the enemies. A
        // time of 1e9 against ticks of 1/60 is far beyond the run, so the loop does not measure
        // expiry.
        definitions.push_back(&Definition(context, "Timed" + std::to_string(i), static_cast<ParamType>(i),
                                          ModificatorType::Pct, 0.1f, 1e9f));
    }
    std::vector<game::EnemyBoosterEffectsHolder*> holders;
    for (int e = 0; e < 300; ++e) {
        game::Enemy& enemy = context.SpawnEnemy("Enemy" + std::to_string(e));
        for (game::ParamModificatorBoosterData* definition : definitions)
            enemy.AddEffect(definition, 1, EquipType::None);
        holders.push_back(enemy.BoosterEffectsHolder());
    }
    testing_support::AllocationCounter allocations;
    for (auto _ : state) {
        // One pass makes 300 holder ticks covering 1,500 held effects, so the reported time is for
        // the whole wave, not for one enemy.
        for (game::EnemyBoosterEffectsHolder* holder : holders) holder->Tick(1.0f / 60);
    }
    ReportAllocations(state, allocations);
}
BENCHMARK(BM_TickThreeHundredEnemiesWithFiveEffects)->Unit(benchmark::kMicrosecond);

// One hit on a shielded enemy through armour and a received-damage modifier, heard by three handlers
// and by the attacker.
static void BM_GetDamageWithShieldsAndThreeHandlers(benchmark::State& state) {
    Quiet quiet;
    units_test::UnitsTestContext context;
    game::EnemyCharacteristics tough;
    // Keeps the target alive for the whole loop: even at the full 3 a hit, this much health lasts
    // for over 300 million hits. A death midway would change what is measured.
    tough.maxHealth = 1'000'000'000;
    tough.armor = 1;
    game::Enemy& target = context.SpawnEnemy("Target", tough);
    game::Enemy& attacker = context.SpawnEnemy("Attacker");
    target.AddEffect(&Definition(context, "Guard", ParamType::ReceivedDamage, ModificatorType::Pct, -0.1f), 1,
                     EquipType::None);
    target.Health()->AddShields(1);
    float heard = 0;
    for (int i = 0; i < 3; ++i)
        target.Health()->OnTakeDamage.Add(
            [&heard](const game::DamageParams& p) { heard += p.AppliedDamage; });
    attacker.OnDealDamage.Add([&heard](const game::DamageParams& p) { heard += p.AppliedDamage; });
    // Built once outside the loop and passed with each hit, so that the damage is credited to the
    // attacker, whose own handler adds to the same sum.
    engine::Ref<game::Unit> source(&attacker);
    testing_support::AllocationCounter allocations;
    for (auto _ : state) {
        target.GetDamage(3, 0, false, game::DamageType::Weapon, "Gun", "Enemy", nullptr, source,
                         EquipType::None);
    }
    // Uses the sum the handlers wrote, so their work cannot be dropped as having no effect.
    benchmark::DoNotOptimize(heard);
    ReportAllocations(state, allocations);
}
BENCHMARK(BM_GetDamageWithShieldsAndThreeHandlers);

// The player takes one more stack of an effect it holds: the stack rule, the report that drops the
// cached value and the added message to one subscriber.
static void BM_StackingReAddWithMessage(benchmark::State& state) {
    Quiet quiet;
    units_test::UnitsTestContext context;
    game::PlayerCore& player = context.SpawnPlayer();
    auto& stacking = Definition(context, "Stacking", ParamType::MoveSpeed, ModificatorType::Abs, 0.001f);
    int messages = 0;
    auto subscription = context.Subscriber<game::EffectAddedEvent>().Subscribe(
        [&messages](const game::EffectAddedEvent&) { ++messages; });
    // The first add happens before counting starts, so the loop sees only repeated adds of an
    // effect already held.
    player.AddEffect(&stacking, 1, EquipType::None);
    testing_support::AllocationCounter allocations;
    for (auto _ : state) player.AddEffect(&stacking, 1, EquipType::None);
    benchmark::DoNotOptimize(messages);
    ReportAllocations(state, allocations);
}
BENCHMARK(BM_StackingReAddWithMessage);

// Two debuff auras of the player over a wave of 300 enemies, a quarter of them inside, in a steady frame
// (nobody enters or leaves).
static void BM_TwoDebuffAurasOverThreeHundredEnemies(benchmark::State& state) {
    Quiet quiet;
    units_test::UnitsTestContext context;
    game::PlayerCore& player = context.SpawnPlayer();
    game::LazyPlayer lazy(context.Root());
    // This registry belongs to the benchmark, so the spawned enemies have to be added to it by
    // hand below. The boosters are given the same registry to find their targets.
    game::EnemiesContainer enemies(lazy,
                                   context.Root().Resolve<engine::IPublisher<game::BossSpawnedEvent>>());
    auto& slow = Definition(context, "Slow", ParamType::MoveSpeed, ModificatorType::Pct, -0.1f);
    std::vector<game::DebuffApplyingBoosterData*> auras;
    for (const char* id : {"Frost", "Fear"}) {
        auto& aura = context.Definitions().Add<game::DebuffApplyingBoosterData>(id);
        aura.RangeBasedOnPlayerRange = 10;
        // Both auras apply the same slow definition, so an enemy within reach gets it from two
        // sources.
        aura.Effects.push_back({game::DefinitionReference<game::BoosterEffectData>(&slow), 1});
        auras.push_back(&aura);
    }
    for (int e = 0; e < 300; ++e) {
        game::Enemy& enemy = context.SpawnEnemy("Enemy" + std::to_string(e));
        // Lays the enemies on a grid of 20 columns and 15 rows, one unit apart: enemy 47 stands at
        // x 7, z 2. Nothing moves them afterwards, which keeps the set inside the auras constant.
        enemy.Transform().SetPosition({static_cast<float>(e % 20), 0, static_cast<float>(e / 20)});
        enemies.TryAddEnemy(enemy);
    }
    std::vector<std::unique_ptr<game::DebuffApplyingBooster>> boosters;
    for (game::DebuffApplyingBoosterData* aura : auras) {
        boosters.push_back(std::make_unique<game::DebuffApplyingBooster>(*aura, context.Locks(), player,
                                                                         enemies, EquipType::None));
        boosters.back()->Activate(&player);
        // One tick ahead of the counter lets the auras take in the enemies already in range, so
        // that entry work stays out of the loop.
        boosters.back()->Tick(&player, 1.0f / 60);
    }
    testing_support::AllocationCounter allocations;
    for (auto _ : state) {
        for (auto& booster : boosters) booster->Tick(&player, 1.0f / 60);
    }
    ReportAllocations(state, allocations);
    // Stopping comes after the report, so its allocations are not counted, and while the player
    // and the registry the boosters were built with still exist.
    for (auto& booster : boosters) booster->Stop(&player);
}
BENCHMARK(BM_TwoDebuffAurasOverThreeHundredEnemies)->Unit(benchmark::kMicrosecond);
