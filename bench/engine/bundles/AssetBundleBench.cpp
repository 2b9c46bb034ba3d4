/*
 * Times asset bundles read from disk: opening one large file, then loading many small texts and
 * many small templates. Each benchmark writes its bundle into a temporary folder, keeps the
 * checksum that the writer returns and hands it to every open. The first counts both opening and
 * unloading as the work, while the other two pause the clock around them so that the loads alone
 * are timed.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/AssetBundleBuilder.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "tests/support/TempFolder.h"

namespace bundle_bench {

// Opening a 20 MB bundle: the file is read and its CRC-32 checked over every byte.
void OpenLargeBundle(benchmark::State& state) {
    testing_support::TempFolder folder;
    constexpr std::size_t size = 20 * 1024 * 1024;
    std::string payload(size, '\0');
    // Varied bytes that are the same in every run: byte 0 is 0, byte 1 is 0x9E and byte 2 is 0x3C,
    // as the cast keeps just the low eight bits of the shifted product.
    for (std::size_t i = 0; i < size; ++i) payload[i] = static_cast<char>((i * 2654435761u) >> 24);
    engine::AssetBundleBuilder builder("large");
    builder.Add("Data/Blob.bin", engine::BundleAssetKind::Text, payload);
    const auto path = folder.Path() / "large_1";
    const std::uint32_t crc = builder.WriteToFile(path);
    for (auto _ : state) {
        auto bundle = engine::AssetBundle::LoadFromFile(path, crc);
        benchmark::DoNotOptimize(bundle.get());
        bundle->Unload(true);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(size));
}
BENCHMARK(OpenLargeBundle)->Unit(benchmark::kMillisecond);

// Loading 1,000 small text assets by their bare names from an open bundle (each for the first time:
// the bundle is opened anew outside the timing).
void LoadThousandSmallAssets(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    testing_support::TempFolder folder;
    engine::AssetBundleBuilder builder("small");
    std::vector<std::string> names;
    for (int i = 0; i < 1000; ++i) {
        // The bare name is kept for the lookups while the bundle gets the full path: asset 27 is
        // asked for as "Asset_27", stored as "Texts/Asset_27.txt" and filled with 200 letters b.
        names.push_back("Asset_" + std::to_string(i));
        builder.Add("Texts/" + names.back() + ".txt", engine::BundleAssetKind::Text,
                    std::string(200, static_cast<char>('a' + i % 26)));
    }
    const auto path = folder.Path() / "small_1";
    const std::uint32_t crc = builder.WriteToFile(path);
    for (auto _ : state) {
        state.PauseTiming();
        auto bundle = engine::AssetBundle::LoadFromFile(path, crc);
        state.ResumeTiming();
        for (const std::string& name : names) benchmark::DoNotOptimize(bundle->LoadAsset(name).text.get());
        state.PauseTiming();
        bundle->Unload(true);
        state.ResumeTiming();
    }
    // The 1000 has to stay equal to the number of names loaded per iteration, or the items per
    // second figure is off.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 1000);
}
BENCHMARK(LoadThousandSmallAssets)->Unit(benchmark::kMillisecond);

// The same for 1,000 small object templates (each document parsed and built on first load).
void LoadThousandSmallTemplates(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    testing_support::TempFolder folder;
    engine::EngineOptions options;
    options.dataFolder = folder.Path() / "data";
    // This variable shares its name with the namespace; engine:: below still compiles because a
    // name before :: is looked up among namespaces and types, not variables. Declared after the
    // folder that holds its data path, the engine is destroyed before it.
    engine::Engine engine(options);
    engine::AssetBundleBuilder builder("templates");
    std::vector<std::string> names;
    for (int i = 0; i < 1000; ++i) {
        names.push_back("Prop_" + std::to_string(i));
        builder.Add(
            "Templates/" + names.back() + ".json", engine::BundleAssetKind::Template,
            R"({"name": ")" + names.back() + R"(", "transform": {"position": {"x": 1, "y": 2, "z": 3}}})");
    }
    const auto path = folder.Path() / "templates_1";
    const std::uint32_t crc = builder.WriteToFile(path);
    for (auto _ : state) {
        state.PauseTiming();
        auto bundle = engine::AssetBundle::LoadFromFile(path, crc);
        state.ResumeTiming();
        for (const std::string& name : names)
            benchmark::DoNotOptimize(bundle->LoadAsset(name).templateRoot.get());
        state.PauseTiming();
        bundle->Unload(true);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 1000);
}
BENCHMARK(LoadThousandSmallTemplates)->Unit(benchmark::kMillisecond);

}  // namespace bundle_bench
