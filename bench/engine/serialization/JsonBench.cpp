/*
 * Times writing a save record as JSON, parsing the text into a document and reading it back into
 * typed structs. The structs name their fields in a Visit template, which hands each one to the
 * visitor by reference. All three benchmarks use the same generated record, built outside the
 * timed loop, so their byte rates can be compared.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/serialization/EnumNames.h"
#include "engine/serialization/Json.h"

namespace json_bench {

enum class Grade { Common, Rare, Epic, Legendary };
ENGINE_ENUM_NAMES(Grade, Common, Rare, Epic, Legendary)

struct Item {
    std::string Id;
    std::int64_t Count = 0;
    double Value = 0;
    float Scale = 0;
    Grade Quality = Grade::Common;
    bool IsNew = false;
    std::vector<std::int32_t> Levels;
    std::optional<std::string> Note;
    template <class V>
    void Visit(V& v) {
        v("Id", Id);
        v("Count", Count);
        v("Value", Value);
        v("Scale", Scale);
        v("Quality", Quality);
        v("IsNew", IsNew);
        v("Levels", Levels);
        v("Note", Note);
    }
};

// A save record of about 50 KB of JSON.
struct Inventory {
    static constexpr std::int32_t Version = 2;
    std::vector<Item> Items;
    std::map<std::string, std::int64_t> Balances;
    std::map<Grade, std::int32_t> Drops;
    template <class V>
    void Visit(V& v) {
        // Version is a compile-time constant, so a visitor receives it as const and cannot assign
        // to it as it can to the other fields.
        v("Version", Version);
        v("Items", Items);
        v("Balances", Balances);
        v("Drops", Drops);
    }
};

Inventory MakeInventory() {
    Inventory inventory;
    for (int i = 0; i < 300; ++i) {
        Item item;
        item.Id = "Equipment_Part_" + std::to_string(i) + "_Res";
        // The LL suffix makes this a 64-bit product; from i = 3 on, the count no longer fits a
        // signed 32-bit integer.
        item.Count = 1'000'000'007LL * i;
        item.Value = i * 0.37 + 0.001;
        item.Scale = 1.0f + static_cast<float>(i) / 7.0f;
        // The enumerators run from 0 to 3, so the remainder is a valid grade: i = 6 gives Epic.
        item.Quality = static_cast<Grade>(i % 4);
        item.IsNew = i % 3 == 0;
        item.Levels = {i, i + 1, i * 2, -i};
        // Every fifth item, 60 of the 300, has a note, and its quotation marks must be escaped in
        // JSON; the others leave the optional empty.
        if (i % 5 == 0) item.Note = "Got from \"chest\" #" + std::to_string(i);
        inventory.Items.push_back(std::move(item));
    }
    for (int i = 0; i < 100; ++i) inventory.Balances["Resource_" + std::to_string(i)] = i * 12345;
    inventory.Drops = {{Grade::Common, 10}, {Grade::Rare, 5}, {Grade::Epic, 2}, {Grade::Legendary, 1}};
    return inventory;
}

}  // namespace json_bench

static void BM_JsonWriteRecord(benchmark::State& state) {
    const auto inventory = json_bench::MakeInventory();
    engine::JsonWriter writer;
    std::size_t bytes = 0;
    for (auto _ : state) {
        writer.Clear();
        writer.Write(inventory);
        // The record does not change between passes, so the last size holds for each of them and
        // can be multiplied by the iteration count below.
        bytes = writer.Text().size();
        benchmark::DoNotOptimize(writer.Text().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes * state.iterations()));
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_JsonWriteRecord);

static void BM_JsonParseDocument(benchmark::State& state) {
    const std::string text = engine::ToJson(json_bench::MakeInventory());
    for (auto _ : state) {
        auto document = engine::JsonDocument::Parse(text);
        benchmark::DoNotOptimize(document.Root().Size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(text.size() * state.iterations()));
}
BENCHMARK(BM_JsonParseDocument);

static void BM_JsonReadRecord(benchmark::State& state) {
    const std::string text = engine::ToJson(json_bench::MakeInventory());
    for (auto _ : state) {
        // A new record per pass starts with empty containers; building and destroying it is part
        // of the measured time.
        json_bench::Inventory inventory;
        engine::ReadJson(text, inventory);
        benchmark::DoNotOptimize(inventory.Items.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(text.size() * state.iterations()));
}
BENCHMARK(BM_JsonReadRecord);
