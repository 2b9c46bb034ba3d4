/*
 * Times string lookups in a localization manager that has German current, once for keys the German
 * table holds and once for keys it lacks. Both tables are generated in memory and served through a
 * resource provider, so no content files are needed. A small world object owns the engine, tables,
 * bus and manager, and a shared loop walks a prepared list of keys, so the two benchmarks differ
 * just in which keys they ask for.
 */
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/AssetRegistry.h"
#include "game/Core/App/Events/MessageBus.h"
#include "game/Core/App/Localization/LocalizationManager.h"
#include "game/Core/App/ResourceSystem/EngineAssetTypes.h"
#include "game/Core/App/ResourceSystem/TypeRegistry.h"
#include "tests/support/TempFolder.h"

namespace localization_manager_bench {

constexpr int KeyCount = 3000;

// Two tables of KeyCount keys as a shipped game has them ("Shop_offer_17_title" → a sentence); the
// second lacks every tenth key.
class BenchTables final : public game::IResourceProvider {
public:
    BenchTables() {
        game::EngineAssetTypes::Register();
        for (const char* code : {"en", "de"}) {
            std::string text = "{";
            for (int key = 0; key < KeyCount; ++key) {
                // Skips keys 0, 10, 20 up to 2990 in the German table, which leaves it 2700 of the
                // 3000; the fallback benchmark depends on exactly these gaps.
                if (code[0] == 'd' && key % 10 == 0) continue;
                // The text holds just the opening brace before the first entry, so its size tells
                // whether a comma is due. Testing for key 0 would fail for German, whose first
                // entry is key 1.
                text += (text.size() > 1 ? ",\n" : "\n");
                text += "\"Shop_offer_" + std::to_string(key) + "_title\": \"" + code +
                        " text of offer number " + std::to_string(key) + "\"";
            }
            _tables[code] = text + "\n}";
        }
    }
    bool Exist(std::string_view name) override { return _tables.contains(std::string(name)); }
    bool CanLoadSynchronously(std::string_view name) override { return Exist(name); }
    engine::Task<void> Preload(std::string, engine::CancellationToken) override { co_return; }
    // Each load copies the table's text into a new asset. A name other than the two codes makes
    // at() throw, so Exist is the check to make first.
    game::AssetHandle LoadAsset(std::string_view name, const game::TypeDescriptor*) override {
        auto asset = std::make_shared<engine::TextAsset>(
            engine::TextAsset{std::string(name), std::string(name), _tables.at(std::string(name))});
        return game::AssetHandle::Of(std::move(asset), game::TypeRegistry::Find<engine::TextAsset>());
    }
    engine::Task<game::AssetHandle> LoadAssetAsync(std::string name, const game::TypeDescriptor* requested,
                                                   engine::CancellationToken) override {
        co_return LoadAsset(name, requested);
    }

private:
    std::map<std::string, std::string> _tables;
};

// A headless engine (a release build) with the service over the two tables, German current.
class LocalizationWorld {
public:
    LocalizationWorld() {
        engine::Log::SetEnabled(false);
        engine::EngineOptions options;
        options.dataFolder = _data.Path();
        _engine = std::make_unique<engine::Engine>(options);
        engine::Application& application = _engine->GetPlatform().GetApplication();
        application.SetDevelopmentBuild(false);
        // The manager is built on the tables, the bus and the engine's application, so all three
        // must exist by now.
        _manager = std::make_unique<game::LocalizationManager>(_tables, _bus, application);
        _manager->ChangeLanguage(game::LanguageType::de);
    }
    ~LocalizationWorld() {
        // The manager goes before the engine whose application it was given, and logging returns
        // after both are gone.
        _manager.reset();
        _engine.reset();
        engine::Log::SetEnabled(true);
    }
    game::LocalizationManager& Manager() { return *_manager; }

private:
    testing_support::TempFolder _data;
    std::unique_ptr<engine::Engine> _engine;
    BenchTables _tables;
    game::GlobalMessageBus _bus;
    std::unique_ptr<game::LocalizationManager> _manager;
};

// Builds the world and the keys before the timed loop. firstKey must be below KeyCount, or the
// list is empty and keys[next] has nothing to read.
void LocalizeKeys(benchmark::State& state, int firstKey, int step) {
    LocalizationWorld world;
    std::vector<std::string> keys;
    for (int key = firstKey; key < KeyCount; key += step)
        keys.push_back("Shop_offer_" + std::to_string(key) + "_title");
    std::size_t next = 0;
    for (auto _ : state) {
        std::string text = world.Manager().Localize(keys[next]);
        benchmark::DoNotOptimize(text);
        // Wraps by comparison: with 300 keys, index 299 is followed by 0.
        next = next + 1 == keys.size() ? 0 : next + 1;
    }
}

}  // namespace localization_manager_bench

// A key of the current table (target: under 100 ns).
static void BM_LocalizeKeyOfTheCurrentTable(benchmark::State& state) {
    // Keys 1, 11, 21 up to 2991, none of them a multiple of ten, so both tables hold them.
    localization_manager_bench::LocalizeKeys(state, 1, 10);
}
BENCHMARK(BM_LocalizeKeyOfTheCurrentTable);

// A key only the English table has: the fallback of a release build.
static void BM_LocalizeKeyFallingBackToEnglish(benchmark::State& state) {
    // Keys 0, 10, 20 up to 2990, the very ones left out of the German table.
    localization_manager_bench::LocalizeKeys(state, 0, 10);
}
BENCHMARK(BM_LocalizeKeyFallingBackToEnglish);
