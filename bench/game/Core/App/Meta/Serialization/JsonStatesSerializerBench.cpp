#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/game/Core/App/SaveBenchSupport.h"
#include "engine/serialization/JsonValue.h"

namespace states_serializer_bench {

using namespace save_bench;

// Serializing one record of about 50 KB (an inventory of some 500 items).
void BM_SerializeA50KBRecord(benchmark::State& state) {
    SaveBenchWorld world(std::filesystem::temp_directory_path(), 1);
    const BenchState record = BenchState::Make(560);
    const std::size_t size = world.Serializer().Serialize(record).size();
    for (auto _ : state) benchmark::DoNotOptimize(world.Serializer().Serialize(record));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_SerializeA50KBRecord);

// Reading it back, as at the start of the game.
void BM_DeserializeA50KBRecord(benchmark::State& state) {
    SaveBenchWorld world(std::filesystem::temp_directory_path(), 1);
    const std::string text = world.Serializer().Serialize(BenchState::Make(560));
    for (auto _ : state) benchmark::DoNotOptimize(world.Serializer().Deserialize<BenchState>(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_DeserializeA50KBRecord);

// The parse alone of that read: the rest is the record's fields read from the parsed document.
void BM_ParseA50KBRecord(benchmark::State& state) {
    SaveBenchWorld world(std::filesystem::temp_directory_path(), 1);
    const std::string text = world.Serializer().Serialize(BenchState::Make(560));
    for (auto _ : state) {
        auto document = engine::JsonDocument::Parse(text);
        benchmark::DoNotOptimize(document.Root().Size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseA50KBRecord);

}  // namespace states_serializer_bench
