#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "app/tools/SpriteSheets/SpriteSheetBuilder.h"
#include "tests/support/TempFolder.h"

// The build step that draws the shipped sprite sheets: every SVG of content/SpriteSheets drawn by
// rsvg-convert (one process a sprite, state.range(0) at a time; 0: one per processor), packed and
// written as the content pack's sheets.
static void BM_SpriteSheetsBuildStep(benchmark::State& state) {
    app::SpriteSheetBuilder::Options options;
    options.threads = static_cast<int>(state.range(0));
    const app::SpriteSheetBuilder builder(options);
    const std::filesystem::path sources = testing_support::SourceRoot() / "content" / "SpriteSheets";
    std::size_t sprites = 0, sheets = 0;
    for (auto _ : state) {
        testing_support::TempFolder output;
        sheets = builder.Write(sources, output.Path() / "Sprites").size();
        benchmark::DoNotOptimize(sheets);
    }
    for (const auto& sheet : builder.Build(sources))
        sprites += nlohmann::json::parse(sheet.document)["sprites"].size();
    state.counters["sheets"] = static_cast<double>(sheets);
    state.counters["sprites"] = static_cast<double>(sprites);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(sprites));
}
BENCHMARK(BM_SpriteSheetsBuildStep)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
