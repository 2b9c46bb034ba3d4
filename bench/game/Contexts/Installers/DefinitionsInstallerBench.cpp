/*
 * Times the installation of 15,000 generated definitions into a fresh container, once from JSON
 * and once from the binary form. TablesWorld registers the row types, writes one file per table to
 * a temporary folder and then starts an engine and a provider over it; Install repeats the
 * installation against that world. The registration has to come first, because the binary files
 * are produced through the registered types. RowTypeNames ties the parts together, since it gives
 * both the type names and the file names.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/AssetRegistry.h"
#include "game/Contexts/Installers/DefinitionsInstaller.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/ResourceSystem/EngineAssetTypes.h"
#include "game/Core/App/ResourceSystem/TypeRegistry.h"

namespace definitions_installer_bench {

constexpr int TableCount = 30;
constexpr int RowsPerTable = 500;

// The list must hold TableCount names. A surplus fails to compile, but a shortage would leave
// empty names at the end.
constexpr std::array<std::string_view, TableCount> RowTypeNames = {
    "Bench.Row00", "Bench.Row01", "Bench.Row02", "Bench.Row03", "Bench.Row04", "Bench.Row05",
    "Bench.Row06", "Bench.Row07", "Bench.Row08", "Bench.Row09", "Bench.Row10", "Bench.Row11",
    "Bench.Row12", "Bench.Row13", "Bench.Row14", "Bench.Row15", "Bench.Row16", "Bench.Row17",
    "Bench.Row18", "Bench.Row19", "Bench.Row20", "Bench.Row21", "Bench.Row22", "Bench.Row23",
    "Bench.Row24", "Bench.Row25", "Bench.Row26", "Bench.Row27", "Bench.Row28", "Bench.Row29"};

// A row as a progression table holds them: an id, a tier, a few numbers and a label.
template <int N>
struct BenchRow final : game::IDefinitionById {
    // The index makes each N a separate type with its own name, so the 30 tables are registered as
    // 30 types and not as one type with 30 files.
    static constexpr std::string_view TypeName = RowTypeNames[N];
    std::string id;
    std::int32_t Tier = 0;
    float Cooldown = 0;
    float Damage = 0;
    float Hp = 0;
    std::int32_t Coin = 0;
    std::int32_t Exp = 0;
    std::string Label;
    const std::string& Id() const override { return id; }
    template <class V>
    void Visit(V& v) {
        // These keys must stay the same as the ones TableText writes, or the fields and the
        // generated JSON no longer match.
        v("Id", id);
        v("Tier", Tier);
        v("Cooldown", Cooldown);
        v("Damage", Damage);
        v("Hp", Hp);
        v("Coin", Coin);
        v("Exp", Exp);
        v("Label", Label);
    }
};

// The argument carries no data; it only lets the compiler deduce the indices. The fold then
// registers the rows in order, from 0 to 29.
template <int... N>
void RegisterRows(std::integer_sequence<int, N...>) {
    (game::RegisterDefinitionType<BenchRow<N>>(), ...);
}

// A value as the spreadsheet export writes them: up to one decimal ("12.5", "740").
std::string Number(std::mt19937& random) {
    // Drawn as whole tenths so that the text has at most one decimal: 125 gives "12.5", 7400 gives
    // "740" and 7 gives "0.7".
    const int tenths = std::uniform_int_distribution<int>(0, 99999)(random);
    return std::to_string(tenths / 10) + (tenths % 10 == 0 ? "" : "." + std::to_string(tenths % 10));
}

// Seeded with the table number, so repeated calls give the same text and the JSON and binary
// benchmarks load the same values.
std::string TableText(int table) {
    std::mt19937 random(static_cast<std::uint32_t>(table));
    std::string text = "[\n";
    for (int row = 0; row < RowsPerTable; ++row) {
        text += row == 0 ? "" : ",\n";
        // The table number in the id keeps ids unique across tables. Row 8 of table 2 becomes id
        // "row2_8" with tier 1 (8 % 7), coin 24, exp 40 and label "Level 8".
        text += R"({"Id": "row)" + std::to_string(table) + "_" + std::to_string(row) + R"(", "Tier": )" +
                std::to_string(row % 7) + R"(, "Cooldown": )" + Number(random) + R"(, "Damage": )" +
                Number(random) + R"(, "Hp": )" + Number(random) + R"(, "Coin": )" + std::to_string(row * 3) +
                R"(, "Exp": )" + std::to_string(row * 5) + R"(, "Label": "Level )" + std::to_string(row) +
                R"("})";
    }
    return text + "\n]\n";
}

// The table's rows in the compact binary form.
std::string BinaryTableText(int table) {
    // The cast and the dereference rely on RegisterRows having run, since that is what puts a
    // DefinitionType under this name.
    const auto& type =
        static_cast<const game::DefinitionType&>(*game::TypeRegistry::Find(RowTypeNames[table]));
    // Goes through the JSON reader, so the binary table is made from the very rows that the JSON
    // benchmark loads.
    const std::vector<std::uint8_t> bytes =
        type.WriteBinaryTable(type.ReadJsonTable(TableText(table), RowTypeNames[table]));
    // Carried in a string so that both forms can be written by the same expression. Building it
    // from a range keeps zero bytes, which a C string would cut off.
    return std::string(bytes.begin(), bytes.end());
}

// An engine over a content folder of 30 tables of 500 rows, in one of their two forms.
class TablesWorld {
public:
    explicit TablesWorld(bool binary) {
        RegisterRows(std::make_integer_sequence<int, TableCount>{});
        game::EngineAssetTypes::Register();
        // The random suffix gives each world its own folder, so two runs at the same time do not
        // overwrite or delete each other's tables.
        _root = std::filesystem::temp_directory_path() /
                ("tables-bench-" + std::to_string(std::random_device{}()));
        // Must precede the writes, because an output stream does not create missing folders.
        std::filesystem::create_directories(_root / "content/Configs/Definitions");
        for (int table = 0; table < TableCount; ++table) {
            const std::string file = std::string(RowTypeNames[table]) + (binary ? ".bytes" : ".json");
            // Binary mode stops the platform from translating line ends inside the bytes. The
            // stream is a temporary that closes at the end of the statement, so the file is
            // complete before the engine starts.
            std::ofstream(_root / "content/Configs/Definitions" / file, std::ios::binary)
                << (binary ? BinaryTableText(table) : TableText(table));
        }
        engine::EngineOptions options;
        options.dataFolder = _root / "data";
        options.contentFolder = _root / "content";
        engine::Log::SetEnabled(false);
        _engine = std::make_unique<engine::Engine>(options);
        _provider = std::make_unique<game::ByResourcesResourceProvider>(
            game::ResourcesMap(), game::ShippedContent{_engine->Assets(), _engine->Audio()});
    }
    ~TablesWorld() {
        _engine.reset();
        engine::Log::SetEnabled(true);
        // Removed only after the engine is gone, so no running engine is left over a deleted
        // folder.
        std::filesystem::remove_all(_root);
    }

    game::ByResourcesResourceProvider& Provider() { return *_provider; }

private:
    std::filesystem::path _root;
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<game::ByResourcesResourceProvider> _provider;
};

// An iteration covers the unloading of old assets, the installation, the container build, the
// lookup of all definitions and the destruction of the container. Only the world is made outside
// the timing.
void Install(benchmark::State& state, bool binary) {
    TablesWorld world(binary);
    std::size_t rows = 0;
    for (auto _ : state) {
        // Start-up reads the files: drop the text assets the last round kept.
        engine::AssetRegistry::Current().UnloadUnusedAssets().Forget();
        engine::ContainerBuilder builder;
        game::DefinitionsInstaller::InstallDefinitions(builder, world.Provider(), binary);
        auto container = builder.Build();
        rows = container->Resolve<game::IDefinitionsProvider>().GetAll().size();
        benchmark::DoNotOptimize(rows);
    }
    // Checks the count from the last iteration against 30 * 500 = 15,000, so a fast time gained by
    // loading too few rows is reported as an error.
    if (rows != static_cast<std::size_t>(TableCount * RowsPerTable))
        state.SkipWithError("not every row was installed");
}

}  // namespace definitions_installer_bench

// The start-up install of 30 tables of 500 rows each from their JSON (target: under 50 ms).
static void BM_InstallDefinitionsFromJson(benchmark::State& state) {
    definitions_installer_bench::Install(state, false);
}
BENCHMARK(BM_InstallDefinitionsFromJson)->Unit(benchmark::kMillisecond);

// The same tables in their compact binary form (target: under 10 ms).
static void BM_InstallDefinitionsFromBinary(benchmark::State& state) {
    definitions_installer_bench::Install(state, true);
}
BENCHMARK(BM_InstallDefinitionsFromBinary)->Unit(benchmark::kMillisecond);
