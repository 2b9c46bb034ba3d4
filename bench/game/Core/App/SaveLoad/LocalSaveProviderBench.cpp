#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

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

// The same start with one of the 75 records damaged (range 1: 0 none, 1 emptied to "{}", 2 not
// decodable), which is set aside and made from its default; its file is planted again, untimed, before
// each start. The damaged start should cost at most a little more than the clean one.
void BM_StartWith75RecordsOneDamaged(benchmark::State& state) {
    SaveBenchWorld world(BenchRoot(state.range(0)), 75);
    {
        auto providers = world.MakeProviders();
        std::vector<game::IStateWrapper*> states;
        FillRecords(providers, states);
        world.Saves().Save(states, 0).GetResult();
    }
    const std::string& damagedName = world.Names()[37];
    const std::filesystem::path damagedFile = world.Saves().SavePathFromTypeName(damagedName);
    const std::vector<std::uint8_t> undecodable(200, 0);
    for (auto _ : state) {
        if (state.range(1) == 1) world.Saves().Save(damagedName, "{}");
        if (state.range(1) == 2) engine::File::WriteAllBytes(damagedFile, undecodable);
        const auto start = std::chrono::steady_clock::now();
        auto providers = world.MakeProviders();
        for (auto& provider : providers) benchmark::DoNotOptimize(&provider->State());
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        // The copies set aside would pile up in the folder that the next start lists.
        for (const auto& entry : std::filesystem::directory_iterator(world.Saves().SaveDir())) {
            const std::string name = entry.path().filename().string();
            if (name.find(".suspicious-") != std::string::npos || name.find(".damaged-") != std::string::npos)
                std::filesystem::remove(entry.path());
        }
    }
}
BENCHMARK(BM_StartWith75RecordsOneDamaged)
    ->ArgsProduct({{1}, {0, 1, 2}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace local_save_bench
