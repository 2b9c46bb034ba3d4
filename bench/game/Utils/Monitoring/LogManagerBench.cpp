#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "game/Utils/Monitoring/LogManager.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TempFolder.h"

namespace log_manager_bench {

game::LogHeader BenchHeader() {
    game::LogHeader header;
    header.operatingSystem = "Linux";
    header.version = "bench";
    header.deviceIdHash = "0000000000000000";
    return header;
}

}  // namespace log_manager_bench

// One entry of the file log, written to the operating system (size check and rotation included).
static void BM_FileLogEntry(benchmark::State& state) {
    testing_support::TempFolder folder;
    game::LogManager manager(folder.Path(), log_manager_bench::BenchHeader());
    manager.StartNewStream();
    testing_support::AllocationCounter allocations;
    for (auto _ : state) {
        manager.OnLogCallBack("Create module: ShopModule", "", engine::LogType::Log);
    }
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FileLogEntry);

// The same entry logged through the engine's log (console off), as the game logs it.
static void BM_FileLogEntryThroughTheEngineLog(benchmark::State& state) {
    testing_support::TempFolder folder;
    game::LogManager manager(folder.Path(), log_manager_bench::BenchHeader());
    manager.StartListen();
    manager.StartNewStream();
    engine::Log::SetConsoleEnabled(false);
    for (auto _ : state) engine::Log::Info("Create module: ShopModule");
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_FileLogEntryThroughTheEngineLog);
