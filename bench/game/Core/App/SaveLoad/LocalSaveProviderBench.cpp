#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "engine/async/MainThreadDispatcher.h"
#include "engine/core/FrameLoop.h"
#include "engine/platform/File.h"

#include "bench/game/Core/App/SaveBenchSupport.h"

namespace local_save_bench {

using namespace save_bench;

// Where the save folder lives: 0 the system's temporary folder (a disk, with its flushes), 1 memory.
std::filesystem::path BenchRoot(std::int64_t where) {
    return where == 0 ? std::filesystem::temp_directory_path() : std::filesystem::path("/dev/shm");
}

// Record sizes of a game's 75 records: most small, some large (inventories, quest lists).
int ItemsOf(int index) {
    return index % 15 == 0 ? 400 : index % 5 == 0 ? 60 : 12;
}

// Fills the 75 records and marks them changed; their handles in `states`.
void FillRecords(std::vector<std::unique_ptr<BenchProvider>>& providers,
                 std::vector<game::IStateWrapper*>& states) {
    for (std::size_t i = 0; i < providers.size(); ++i) {
        providers[i]->State() = BenchState::Make(ItemsOf(static_cast<int>(i)));
        providers[i]->State().SetChanged();
        states.push_back(providers[i].get());
    }
}

// A full local save of 75 records, 10 of them changed: visit all, serialize, encode and write the 10.
void BM_FullLocalSave75Records10Changed(benchmark::State& state) {
    SaveBenchWorld world(BenchRoot(state.range(0)), 75);
    auto providers = world.MakeProviders();
    std::vector<game::IStateWrapper*> states;
    FillRecords(providers, states);
    world.Saves().Save(states, 0).GetResult();
    for (auto _ : state) {
        for (int i = 0; i < 75; i += 8) providers[static_cast<std::size_t>(i)]->State().SetChanged();
        benchmark::DoNotOptimize(world.Saves().Save(states, 1).GetResult());
    }
}
BENCHMARK(BM_FullLocalSave75Records10Changed)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The main thread's share of a save with the engine running: visit, serialize, encode and hand the files
// to the file worker. The write itself (timed apart, as "write_ms") runs on the worker.
void MainThreadSave(benchmark::State& state, int changedStep) {
    engine::FrameLoop loop;
    engine::MainThreadDispatcher dispatcher(loop);
    SaveBenchWorld world(BenchRoot(state.range(0)), 75);
    auto providers = world.MakeProviders();
    std::vector<game::IStateWrapper*> states;
    FillRecords(providers, states);
    world.Saves().Save(states, 0).Forget();
    engine::File::WaitForAsyncOperations();
    dispatcher.Drain();
    double writeSeconds = 0;
    for (auto _ : state) {
        for (int i = 0; i < 75; i += changedStep)
            providers[static_cast<std::size_t>(i)]->State().SetChanged();
        const auto start = std::chrono::steady_clock::now();
        engine::Task<bool> save = world.Saves().Save(states, 1);
        const auto handedOver = std::chrono::steady_clock::now();
        engine::File::WaitForAsyncOperations();
        const auto written = std::chrono::steady_clock::now();
        dispatcher.Drain();
        if (!save.IsCompletedSuccessfully() || !save.GetResult()) state.SkipWithError("the save failed");
        state.SetIterationTime(std::chrono::duration<double>(handedOver - start).count());
        writeSeconds += std::chrono::duration<double>(written - handedOver).count();
    }
    state.counters["write_ms"] =
        benchmark::Counter(writeSeconds * 1000 / static_cast<double>(state.iterations()));
}

void BM_MainThreadSave10Changed(benchmark::State& state) {
    MainThreadSave(state, 8);
}
BENCHMARK(BM_MainThreadSave10Changed)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_MainThreadSaveAll75Changed(benchmark::State& state) {
    MainThreadSave(state, 1);
}
BENCHMARK(BM_MainThreadSaveAll75Changed)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The start of the game: every one of the 75 records is read from its file, decoded and parsed.
void BM_LoadAndDecode75RecordsAtStart(benchmark::State& state) {
    SaveBenchWorld world(BenchRoot(state.range(0)), 75);
    {
        auto providers = world.MakeProviders();
        std::vector<game::IStateWrapper*> states;
        FillRecords(providers, states);
        world.Saves().Save(states, 0).GetResult();
    }
    std::int64_t bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(world.Saves().SaveDir())) {
        bytes += static_cast<std::int64_t>(entry.file_size());
    }
    for (auto _ : state) {
        auto providers = world.MakeProviders();
        for (auto& provider : providers) benchmark::DoNotOptimize(&provider->State());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_LoadAndDecode75RecordsAtStart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace local_save_bench
