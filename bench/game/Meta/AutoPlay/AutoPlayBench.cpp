#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "engine/messaging/MessageBroker.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/Units/EnemyEvents.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Battle/Units/UnitEvents.h"
#include "game/Meta/AutoPlay/AutoSkillController.h"
#include "game/Meta/AutoPlay/Data/AutoPlayConfig.h"
#include "game/Meta/AutoPlay/StatUpgrade/StatUpgraderGroup.h"
#include "game/Progress/Levels/Events/LevelEvents.h"
#include "game/Progress/Levels/Pause/PauseManager.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/game/Core/App/Meta/Support/MetaFakes.h"
#include "tests/game/Meta/AutoPlay/Support/AutoSkillFake.h"
#include "tests/game/Meta/AutoPlay/Support/AutoSkillRig.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace game;

// A member whose gain is a stored figure: the benchmark measures the group, not the stat reads.
struct AutoPlayBenchMember final : IAutoStatUpgraderByPriority {
    bool ShouldUpgrade() override { return true; }
    bool ShouldStop() override { return false; }
    float Priority() const override { return priority; }
    void UpdatePriority() override { priority = static_cast<float>((++updates * 7919) % 101); }
    engine::Task<void> Upgrade(engine::CancellationToken) override { co_return; }
    float priority = 0;
    int updates = 0;
};

using auto_play_test::AutoSkillFake;

}  // namespace

// A group's priorities refreshed and its member chosen again, over four members, as after each
// automatic upgrade of the group.
static void BM_AutoPlayGroupPriorityUpdate4(benchmark::State& state) {
    DpsUpgraderGroup group;
    for (int i = 0; i < 4; ++i) group.Add(std::make_unique<AutoPlayBenchMember>());
    testing_support::AllocationCounter allocations;
    bool first = true;
    for (auto _ : state) {
        // The group's upgrade of a member that completes at once, then its refresh.
        group.Upgrade({}).Forget();
        benchmark::DoNotOptimize(group.Current());
        if (first) {
            allocations.Reset();
            first = false;
        }
    }
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AutoPlayGroupPriorityUpdate4);

// One hit of the player through the pushback and disco rules (the pushback cooling, so the disco
// fires), as each hit of a battle goes.
static void BM_AutoPlayDamageThroughSkillRules(benchmark::State& state) {
    auto_play_test::AutoSkillRig rig;
    AutoSkillController& controller = rig.controller;
    controller.Inject(rig.lazy, rig.config, rig.pause, rig.damage, rig.killed, nullptr, nullptr);
    AutoSkillFake pushback(AutoSkillRule::PushbackOnDamage);
    AutoSkillFake disco(AutoSkillRule::DiscoOnDamage);
    pushback.remaining = engine::TimeSpan::FromSeconds(3);
    engine::CancellationTokenSource activation;
    controller.EnableFor({&pushback, &disco}, &rig.player, activation.Token());
    const DamageReceiveEvent hit{1, 1, &rig.player};
    rig.damage.Publish(hit);
    testing_support::AllocationCounter allocations;
    for (auto _ : state) rig.damage.Publish(hit);
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
    benchmark::DoNotOptimize(disco.uses);
    activation.Cancel();
}
BENCHMARK(BM_AutoPlayDamageThroughSkillRules);
