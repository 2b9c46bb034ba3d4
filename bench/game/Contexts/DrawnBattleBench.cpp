#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/support/BattleLiveness.h"
#include "bench/support/ShortRun.h"
#include "engine/core/Log.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "tests/game/Contexts/Support/DrawnBattle.h"

namespace {

// A whole frame of the shipped campaign's first chapter drawn by OpenGL on llvmpipe at 540 x 960, as a
// phone shows it: the arena, its scenery and lights, the player on the chair and 150 regular enemies
// walking in, attacking, dying and dropping, with their shots, effects, shadows and the HUD, the
// player kept alive. The field is topped up to 150 between frames, outside the timing; the frame
// waits for the rasteriser's threads. With `postEffects` off the camera draws without the post
// effects of its render settings (bloom and vignette). It fails when the battle it drew was not live (too
// few enemies respawned in place of the killed ones).
void DrawnBattleFrame(benchmark::State& state, bool postEffects) {
    engine::Log::SetConsoleEnabled(false);
    testing_support::DrawnBattle battle(game::LevelMode::Main, 0, 7, 540, 960);
    battle.KeepThePlayerAlive();
    battle.Play("wait 1 seconds\n");
    battle.SetPostEffects(postEffects);
    // The enemies walk in from the spawn points and reach the player; the pools reach their size.
    const int warmUp = bench_support::ShortRun::Frames(600, 60);
    for (int i = 0; i < warmUp; ++i) {
        battle.FillTo(150);
        battle.Frames(1);
    }
    engine::GlRenderBackend& gpu = *battle.World().Engine().Gpu();
    double alive = 0;
    double drawCalls = 0;
    std::int64_t respawns = 0;
    for (auto _ : state) {
        battle.Frames(1);
        gpu.Finish();
        state.PauseTiming();
        alive += battle.Alive();
        drawCalls += gpu.LastFrame().drawCalls;
        respawns += battle.FillTo(150);
        state.ResumeTiming();
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["alive"] = alive / frames;
    state.counters["draw calls"] = drawCalls / frames;
    state.counters["respawned"] = static_cast<double>(respawns);
    if (!battle.StillInChapter()) {
        state.SkipWithError("the chapter ended during the measurement");
    } else {
        bench_support::BattleLiveness::Window window;
        window.frames = state.iterations();
        window.respawns = respawns;
        bench_support::BattleLiveness::Check(state, window);
    }
    engine::Log::SetConsoleEnabled(true);
}

void DrawnBattleFrameOf150EnemiesAt540x960OnLlvmpipe(benchmark::State& state) {
    DrawnBattleFrame(state, true);
}
BENCHMARK(DrawnBattleFrameOf150EnemiesAt540x960OnLlvmpipe)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(bench_support::ShortRun::Frames(120, 10));

void DrawnBattleFrameOf150EnemiesAt540x960OnLlvmpipeWithoutPostEffects(benchmark::State& state) {
    DrawnBattleFrame(state, false);
}
BENCHMARK(DrawnBattleFrameOf150EnemiesAt540x960OnLlvmpipeWithoutPostEffects)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(bench_support::ShortRun::Frames(120, 10));

}  // namespace
