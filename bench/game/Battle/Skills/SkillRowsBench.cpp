/*
 * Times how long a registered record type takes to decode a binary table of 1,000 rows. The rows
 * are built and encoded once by the same type's writer, so the timed loop holds only reading and
 * the release of the result.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/Contexts/Installers/GameTypes.h"
#include "game/Core/App/Definitions/DefinitionTable.h"
#include "game/Core/App/Definitions/DefinitionType.h"
#include "game/Core/App/ResourceSystem/TypeRegistry.h"
#include "game/Data/Idle/SkillUpgradesConfig.h"
#include "tests/support/AllocationCounter.h"

// Reading an upgrade table of 1,000 area-skill rows from its binary form, as the game loads its
// configuration tables.
static void BM_SkillRowsRead1000Binary(benchmark::State& state) {
    game::GameTypes::Register();
    const std::string name = "Data.Idle.CokeSkillUpgradesConfig";
    // An unregistered name, or one registered as some other kind of type, gives null here and
    // skips the benchmark.
    const auto* type = dynamic_cast<const game::DefinitionType*>(game::TypeRegistry::FindEither(name, name));
    if (!type) {
        state.SkipWithError("no record type");
        return;
    }
    auto records = std::make_shared<std::vector<game::CokeSkillUpgradesConfig>>();
    // The remainders vary the rows: row 8 gets 7.0, 3.25, 28.0 and tier 2.
    for (int i = 0; i < 1000; ++i)
        records->emplace_back(10.0f - static_cast<float>(i % 5), 3.0f + static_cast<float>(i % 7) * 0.25f,
                              20.0f + static_cast<float>(i), static_cast<game::PartTier>(i % 3));
    const std::vector<std::uint8_t> written = type->WriteBinaryTable(game::DefinitionTable::Of(records));
    const std::string bytes(written.begin(), written.end());
    testing_support::AllocationCounter allocations;
    for (auto _ : state) {
        // The table dies at the end of each pass, so freeing its rows is timed too.
        game::DefinitionTable table = type->ReadBinaryTable(bytes, name);
        benchmark::DoNotOptimize(table.rows.data());
    }
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_SkillRowsRead1000Binary);
