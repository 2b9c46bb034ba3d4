#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "game/Progress/CombatMastership/Core/CombatMasteryModule.h"
#include "game/Progress/GoldenUpgrade/Core/GoldenUpgradeModule.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace game {
namespace {

// Every shipped ladder reached to its last level with every buff chosen, the journey at its end.
void FillMastery(CombatMasteryModule& mastery) {
    mastery.Config().Progression().ForEach(
        [&](PartType, const std::string& groupId, const CombatMasteryProgression& ladder) {
            MasteryPartProgress& progress = mastery.GetOrAddProgress(groupId);
            progress.Level = static_cast<std::int32_t>(ladder.Steps.size()) - 1;
            progress.TotalExperience = ladder.Steps.back().RequiredExperience;
            progress.Steps.assign(static_cast<std::size_t>(progress.Level),
                                  {MasteryPartBuffSelection::Left, true});
        });
}

// The effects a run gathers from combat mastery: the reached journey buffs and the chosen buffs of the
// shipped start equipment's groups, into a list that keeps its capacity.
void BM_MasteryAddEffectsForPlayer(benchmark::State& state) {
    root_test_support::MetaRootContext context;
    auto& mastery = context.Root().Resolve<CombatMasteryModule>();
    FillMastery(mastery);
    std::vector<BoosterEffectInfo> effects;
    effects.reserve(256);
    for (auto _ : state) {
        effects.clear();
        mastery.AddEffectsForPlayer(effects);
        benchmark::DoNotOptimize(effects.data());
    }
    state.counters["effects"] = static_cast<double>(effects.size());
}
BENCHMARK(BM_MasteryAddEffectsForPlayer);

// A run's end: its experience shared over the equipped groups of the shipped start equipment.
void BM_MasteryApplyExperience(benchmark::State& state) {
    root_test_support::MetaRootContext context;
    auto& mastery = context.Root().Resolve<CombatMasteryModule>();
    std::vector<EffectToApply> journey;
    for (auto _ : state) {
        // Small enough to level the groups slowly, so that most runs reach no new level.
        benchmark::DoNotOptimize(mastery.ApplyExperience(0.5f, journey));
    }
}
BENCHMARK(BM_MasteryApplyExperience);

// What the golden upgrade window reads for every stat on every redraw.
void BM_GoldenValueReads(benchmark::State& state) {
    root_test_support::MetaRootContext context;
    auto& golden = context.Root().Resolve<GoldenUpgradeModule>();
    golden.State().StatLevels = {3, 2, 1, 0};
    for (auto _ : state) {
        float sum = 0.0f;
        for (std::int32_t s = 0; s < 4; ++s)
            sum += golden.GetStatTotalValue(s) + golden.GetStatTotalValueWithMultiplier(s);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_GoldenValueReads);

}  // namespace
}  // namespace game
