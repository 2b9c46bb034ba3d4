#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "bench/support/AllocationTrace.h"
#include "bench/support/BattleLiveness.h"
#include "bench/support/ShortRun.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptRunner.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/platform/Platform.h"
#include "engine/random/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "game/Battle/Drops/DropSpawnController.h"
#include "game/Battle/LevelSpace/UnitSpawner.h"
#include "game/Battle/Run/Loading/IdleLoadingModule.h"
#include "game/Battle/Run/WaveProgression/WaveProgressCompletion.h"
#include "game/Battle/Units/DamageParams.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/EnemyEvents.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/IEnemy.h"
#include "game/Battle/Units/IPlayer.h"
#include "game/Battle/Units/Unit.h"
#include "game/Contexts/BattleContext.h"
#include "game/Contexts/Installers/GameTypes.h"
#include "game/Services/Saves/SavesManager.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/BuiltContentPack.h"
#include "tests/support/HeadlessWorld.h"

namespace {

// The shipped game started as a development battle of the campaign's first chapter, as
// `game --headless --battle Main:0 --seed N` plays it: the consent accepted, the chapter scene loaded,
// its waves running. The player cannot be hurt, so the battle goes on while the rig keeps the field
// filled with regular enemies from the level's own templates; the player's weapons shoot them, they
// walk, attack, die and drop. A boss still alive a second before its wave's timer runs out is finished
// off by the rig: the timer ends the run when the boss outlives it, and whether the player's weapons
// reach the boss through the crowd in time is a matter of chance (of the rolls of generators that a
// process seeds once), so a battle played after another in the same process would end there.
class WholeBattleRig {
public:
    explicit WholeBattleRig(std::uint64_t seed) {
        engine::EngineOptions options;
        options.contentFolder = testing_support::BuiltContentPack();
        _world = std::make_unique<testing_support::HeadlessWorld>(options);
        engine::Random::InitState(seed);
        game::GameTypes::Register();
        game::SavesManager::Init();
        game::IdleLoadingModule::DevelopmentBattle =
            game::IdleLoadingModule::DevelopmentStart{game::LevelMode::Main, 0};
        _world->Engine().Scenes().LoadScene("Preload");
        engine::InputScriptRunner::Options scriptOptions;
        scriptOptions.quitWhenDone = false;
        engine::InputScriptRunner consent(
            _world->Loop(), _world->Engine().Input(), _world->Engine().GetPlatform().GetScreen(),
            engine::InputScript::Parse("wait-shown LicensePlayButton 20\ntap LicensePlayButton\n", "consent"),
            scriptOptions);
        const bool started = _world->FramesUntil([this] { return FindBattle(); }, 120);
        if (!started || consent.Failed()) throw std::runtime_error("the development battle did not start");
        game::Unit* player = dynamic_cast<game::Unit*>(&_scope->Resolve<game::IPlayer>());
        if (player == nullptr || player->Health() == nullptr) throw std::runtime_error("no battle player");
        player->Health()->CanIgnoreDamage = true;
        _spawner = &_scope->Resolve<game::UnitSpawner>();
        _registry = &_scope->Resolve<game::EnemiesContainer>();
        _drops = &_scope->Resolve<game::DropSpawnController>();
        _waves = &_scope->Resolve<game::WaveProgressCompletion>();
        _kills = _scope->Resolve<engine::ISubscriber<game::EnemyKilledEvent>>().Subscribe(
            [this](const game::EnemyKilledEvent&) { _killed += _finishing ? 0 : 1; });
    }

    ~WholeBattleRig() {
        _kills.Dispose();
        if (_context.IsAlive()) {
            _drops->ObserveCreation(nullptr, nullptr);
            _spawner->ObserveNewBodies(nullptr, nullptr);
        }
        game::IdleLoadingModule::DevelopmentBattle.reset();
    }

    // From now on, counts the drops the spawner makes anew instead of taking from its pool (the booster
    // pickups, which stay in the scene) and the calling thread's allocations made while it makes them.
    void CountCreatedDrops() { _drops->ObserveCreation(&CountedSpans::OnSpan, &_createdDrops); }
    std::int64_t CreatedDrops() const { return _createdDrops.count; }
    std::uint64_t CreatedDropAllocations() const { return _createdDrops.allocations; }
    // From now on, counts the spawns that make a new enemy body (the pool held none of its template) and
    // the calling thread's allocations made in them, the body's first life included.
    void CountNewBodies() { _spawner->ObserveNewBodies(&CountedSpans::OnSpan, &_newBodies); }
    std::int64_t NewBodies() const { return _newBodies.count; }
    std::uint64_t NewBodyAllocations() const { return _newBodies.allocations; }

    // The rig's battle objects go with the run's scope: once the run has ended, the calls below do
    // nothing, and the benchmark reports the end (StillInChapter).
    // Finishes off a boss that its wave's timer would outlive, then spawns regular enemies until `count`
    // are alive; how many it spawned.
    int FillTo(int count) {
        if (!_context.IsAlive()) return 0;
        FinishBosses();
        const int missing = count - _registry->EnemiesCount();
        if (missing > 0) _spawner->SpawnExtraEnemy(game::EnemyTag::Regular, missing, 0);
        return missing > 0 ? missing : 0;
    }
    int Alive() const { return _context.IsAlive() ? _registry->EnemiesCount() : 0; }
    // Files the bodies on the field now; how many of them it had never seen (bodies the enemy pool made
    // anew, when they are seen after a frame rather than after a top-up).
    int NoteBodies() {
        if (!_context.IsAlive()) return 0;
        int fresh = 0;
        for (const auto units : {_registry->GetAvailableEnemies(), _registry->GetAvailableAllies(),
                                 _registry->GetAvailableChests(), _registry->GetAvailableBosses()}) {
            for (const game::IEnemy* enemy : units) fresh += _bodies.insert(enemy).second ? 1 : 0;
        }
        return fresh;
    }
    // Whether the chapter scene the rig started in is still the one played.
    bool StillInChapter() const {
        return _world->Engine().Scenes().ActiveScene().Name() == _sceneName && _context.IsAlive();
    }
    void Frame() { _world->Frames(1); }
    // The enemies the player has killed since the rig started (the bosses the rig finished off left out).
    std::int64_t Kills() const { return _killed; }

private:
    void FinishBosses() {
        if (_registry->GetAvailableBosses().empty() || !_waves->HasKillAllEnemiesTimer()) return;
        const double left = _waves->KillAllEnemiesTime() -
                            (_world->Loop().Time().time - static_cast<double>(_waves->WaveStartedTime()));
        if (left > 1) return;
        _finishing = true;
        for (game::IEnemy* boss : _registry->GetAvailableBosses()) {
            auto* unit = dynamic_cast<game::Unit*>(boss);
            game::Health* health = unit ? unit->Health() : nullptr;
            if (health == nullptr || !unit->IsAlive()) continue;
            game::DamageParams damage;
            damage.AppliedDamage = damage.UnclampedDamage = health->MaxValue() + health->ShieldsValue() + 1;
            damage.Source = "WholeBattleRig";
            damage.TargetUnit = engine::Ref<game::Unit>(unit);
            health->SetDamage(damage);
            // A death empties the list it is read from: the rest wait for the next call.
            break;
        }
        _finishing = false;
    }

    bool FindBattle() {
        engine::Scene& scene = _world->Engine().Scenes().ActiveScene();
        for (engine::SceneObject* root : scene.GetRootObjects()) {
            auto* context = root->GetComponent<game::BattleContext>();
            engine::Container* container = context ? context->TryGetContainer() : nullptr;
            if (container == nullptr || container->TryResolve<game::UnitSpawner>() == nullptr) continue;
            _context = engine::Ref<game::BattleContext>(context);
            _scope = container;
            _sceneName = scene.Name();
            return true;
        }
        return false;
    }

    std::unique_ptr<testing_support::HeadlessWorld> _world;
    engine::Ref<game::BattleContext> _context;
    engine::Container* _scope = nullptr;
    std::string _sceneName;
    game::UnitSpawner* _spawner = nullptr;
    game::EnemiesContainer* _registry = nullptr;
    game::DropSpawnController* _drops = nullptr;
    game::WaveProgressCompletion* _waves = nullptr;
    // The spans a hook of the game opens (entering) and closes: how many, and the calling thread's
    // allocations inside them. A span opened inside another of its kind is part of the outer one.
    struct CountedSpans {
        testing_support::AllocationCounter counter;
        std::int64_t count = 0;
        std::uint64_t allocations = 0;
        int depth = 0;
        static void OnSpan(void* context, bool entering) {
            auto& spans = *static_cast<CountedSpans*>(context);
            if (entering) {
                if (spans.depth++ > 0) return;
                ++spans.count;
                spans.counter.Reset();
            } else if (--spans.depth == 0) {
                spans.allocations += spans.counter.Count();
            }
        }
    };
    CountedSpans _createdDrops;
    CountedSpans _newBodies;
    std::unordered_set<const game::IEnemy*> _bodies;
    engine::Subscription _kills;
    std::int64_t _killed = 0;
    bool _finishing = false;
};

// The frame times of a measurement, in microseconds.
class FrameTimes {
public:
    explicit FrameTimes(std::size_t frames) { _times.reserve(frames); }
    void Add(std::chrono::steady_clock::duration time) {
        _times.push_back(std::chrono::duration<double, std::micro>(time).count());
    }
    double Mean() const {
        return _times.empty() ? 0 : std::accumulate(_times.begin(), _times.end(), 0.0) / Count();
    }
    // The time that 99 in 100 frames stay within (nearest rank).
    double P99() {
        if (_times.empty()) return 0;
        std::sort(_times.begin(), _times.end());
        const auto rank = static_cast<std::size_t>(std::ceil(0.99 * Count()));
        return _times[std::max<std::size_t>(rank, 1) - 1];
    }
    double Worst() const { return _times.empty() ? 0 : *std::max_element(_times.begin(), _times.end()); }

private:
    double Count() const { return static_cast<double>(_times.size()); }
    std::vector<double> _times;
};

// One frame of the whole battle with `enemies` live enemies (150, 500, 1,000 and 2,000): the player's
// weapons and projectiles, the enemies' state machines, navigation and boosters, deaths, drops and
// damage numbers, HUD included. The field is topped up between frames, outside the timing. The
// measurement starts in the steady state: after 50 simulated seconds, past the lifetime of a drop (12 s)
// and of a damage number and past the burst of kills of the chapter's first minute, the pools hold as
// many objects as the battle keeps in flight. It takes the next 40 seconds, which end before the
// chapter's waves do. Besides the mean it reports the 99th percentile and the worst of the frames,
// and the mean a live enemy (what a crowd twice as large should cost twice, not more).
// The booster pickups the kills drop are made anew and stay in the scene (they are not pooled): the
// scene growing, not its steady state. Their creation is counted apart (pickups made in the window and
// allocations a pickup), and "allocs/frame outside pickups" is what the frames took besides. The
// enemy pool grows too when the field reaches a new high: the spawns inside the frames that make a new
// body are counted apart as well (bodies made and allocations a new body, its making and its first life),
// and "allocs/frame besides pickups and new bodies" is what the frames took besides both: in this
// window, things done or shown for the first time (a text longer than before, the session's first
// play-time event, a pool's free list at a new high), not repeats. The top-ups' allocations are
// counted apart too, a respawned enemy's mean. The benchmark fails when the battle it timed was not
// live (too few kills, pickups or respawns).
void WholeBattleFrame(benchmark::State& state) {
    const auto enemies = static_cast<int>(state.range(0));
    engine::Log::SetConsoleEnabled(false);
    WholeBattleRig rig(7);
    rig.FillTo(enemies);
    const int warmUp = bench_support::ShortRun::Frames(3000, 300);
    for (int i = 0; i < warmUp; ++i) {
        rig.Frame();
        rig.NoteBodies();
        rig.FillTo(enemies);
        rig.NoteBodies();
    }
    // The other threads' allocations are counted over the whole measurement, top-ups included: the
    // file worker's writes and replies belong to the frames that asked for them, whenever they run.
    testing_support::AllocationCounter everyThread(testing_support::AllocationCounter::Threads::All);
    testing_support::AllocationCounter mainThread;
    testing_support::AllocationCounter allocations;
    testing_support::AllocationCounter respawnAllocations;
    std::uint64_t frameAllocations = 0;
    std::uint64_t topUpAllocations = 0;
    std::int64_t spawned = 0;
    std::int64_t alive = 0;
    std::int64_t bodies = 0;
    const std::int64_t killsBefore = rig.Kills();
    FrameTimes times(static_cast<std::size_t>(state.max_iterations));
    const bool traced = bench_support::AllocationTrace::Requested();
    rig.CountCreatedDrops();
    rig.CountNewBodies();
    if (traced) bench_support::AllocationTrace::Start();
    // Only the pickups and the new bodies made inside the measured frames are taken out of the frames'
    // count.
    std::uint64_t pickupAllocationsInFrames = 0;
    std::uint64_t newBodyAllocationsInFrames = 0;
    std::int64_t newBodiesInFrames = 0;
    for (auto _ : state) {
        const std::uint64_t pickupAllocationsBefore = rig.CreatedDropAllocations();
        const std::uint64_t newBodyAllocationsBefore = rig.NewBodyAllocations();
        const std::int64_t newBodiesBefore = rig.NewBodies();
        allocations.Reset();
        const auto start = std::chrono::steady_clock::now();
        rig.Frame();
        times.Add(std::chrono::steady_clock::now() - start);
        frameAllocations += allocations.Count();
        pickupAllocationsInFrames += rig.CreatedDropAllocations() - pickupAllocationsBefore;
        newBodyAllocationsInFrames += rig.NewBodyAllocations() - newBodyAllocationsBefore;
        newBodiesInFrames += rig.NewBodies() - newBodiesBefore;
        state.PauseTiming();
        bench_support::AllocationTrace::PauseThisThread(true);
        alive += rig.Alive();
        bodies += rig.NoteBodies();
        respawnAllocations.Reset();
        spawned += rig.FillTo(enemies);
        topUpAllocations += respawnAllocations.Count();
        rig.NoteBodies();
        bench_support::AllocationTrace::PauseThisThread(false);
        state.ResumeTiming();
    }
    const std::uint64_t otherThreads = everyThread.Count() - mainThread.Count();
    if (traced) {
        bench_support::AllocationTrace::Stop();
        if (!bench_support::AllocationTrace::Write())
            state.SkipWithError("the allocation trace was not written");
    }
    const auto frames = static_cast<double>(state.iterations());
    const auto pickups = static_cast<double>(rig.CreatedDrops());
    const auto pickupAllocations = static_cast<double>(rig.CreatedDropAllocations());
    const double mean = times.Mean();
    state.counters["mean us"] = mean;
    state.counters["p99 us"] = times.P99();
    state.counters["worst us"] = times.Worst();
    state.counters["us/enemy"] = mean / (static_cast<double>(alive) / frames);
    state.counters["allocs/frame"] = static_cast<double>(frameAllocations) / frames;
    state.counters["allocs/frame outside pickups"] =
        static_cast<double>(frameAllocations - pickupAllocationsInFrames) / frames;
    // Signed: a pickup made inside a new body's span would be taken out twice and show as a negative.
    state.counters["allocs/frame besides pickups and new bodies"] =
        (static_cast<double>(frameAllocations) - static_cast<double>(pickupAllocationsInFrames) -
         static_cast<double>(newBodyAllocationsInFrames)) /
        frames;
    state.counters["pickups made"] = pickups;
    // The enemy pool growing when the field reaches a new high, seen after the frames and the top-ups.
    state.counters["bodies made"] = static_cast<double>(bodies);
    // Those of them made by the frames' own spawns, and the allocations such a spawn takes.
    state.counters["new bodies in frames"] = static_cast<double>(newBodiesInFrames);
    state.counters["allocs/new body"] =
        newBodiesInFrames > 0
            ? static_cast<double>(newBodyAllocationsInFrames) / static_cast<double>(newBodiesInFrames)
            : 0.0;
    state.counters["allocs/pickup"] = pickups > 0 ? pickupAllocations / pickups : 0.0;
    state.counters["allocs/respawn"] =
        spawned > 0 ? static_cast<double>(topUpAllocations) / static_cast<double>(spawned) : 0.0;
    state.counters["other threads/frame"] = static_cast<double>(otherThreads) / frames;
    state.counters["alive"] = static_cast<double>(alive) / frames;
    state.counters["kills"] = static_cast<double>(rig.Kills() - killsBefore);
    state.counters["respawned/frame"] = static_cast<double>(spawned) / frames;
    if (!rig.StillInChapter()) {
        state.SkipWithError("the chapter ended during the measurement");
    } else {
        bench_support::BattleLiveness::Window window;
        window.frames = state.iterations();
        window.kills = rig.Kills() - killsBefore;
        window.pickups = rig.CreatedDrops();
        window.respawns = spawned;
        bench_support::BattleLiveness::Check(state, window);
    }
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(WholeBattleFrame)
    ->ArgName("enemies")
    ->Arg(150)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(bench_support::ShortRun::Frames(2400, 300));

// Sixty seconds of the battle at 60 frames a second with 150 enemies kept on the field: the wall time
// of the 3600 frames, top-ups included. Fails when the battle it played was not live.
void SixtySimulatedSecondsWithOneHundredFiftyEnemies(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    const int frames = bench_support::ShortRun::Frames(3600, 600);
    for (auto _ : state) {
        WholeBattleRig rig(7);
        rig.FillTo(150);
        rig.CountCreatedDrops();
        std::int64_t spawned = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < frames; ++frame) {
            rig.Frame();
            spawned += rig.FillTo(150);
        }
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        state.counters["respawned"] = static_cast<double>(spawned);
        state.counters["kills"] = static_cast<double>(rig.Kills());
        state.counters["pickups made"] = static_cast<double>(rig.CreatedDrops());
        if (!rig.StillInChapter()) {
            state.SkipWithError("the chapter ended during the measurement");
            break;
        }
        bench_support::BattleLiveness::Window window;
        window.frames = frames;
        window.kills = rig.Kills();
        window.pickups = rig.CreatedDrops();
        window.respawns = spawned;
        if (!bench_support::BattleLiveness::Check(state, window)) break;
    }
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(SixtySimulatedSecondsWithOneHundredFiftyEnemies)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
