// The compact binary form of configuration tables: a list of rows with every member kind the tables
// use, a polymorphic member through the form's unions included.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/serialization/Binary.h"
#include "engine/serialization/Subtypes.h"
#include "fuzz/FuzzInput.h"

namespace {

// Turns arbitrary bytes into a list of Row through the binary reader, which reaches the fields by
// way of the Visit templates. Bytes the reader refuses with BinaryFormatException end the run
// quietly. Rows that do read are written, read again and written a second time, and the process
// aborts if the two written forms differ.
struct Effect {
    static constexpr std::string_view TypeName = "Fuzz.Effect";
    virtual ~Effect() = default;
    float Power = 0;
    template <class V>
    void Visit(V& v) {
        v("Power", Power);
    }
};

struct BurnEffect final : Effect {
    static constexpr std::string_view TypeName = "Fuzz.BurnEffect";
    std::vector<double> Ticks;
    template <class V>
    void Visit(V& v) {
        // The base's members go first, so a BurnEffect is visited as Power, then Ticks.
        Effect::Visit(v);
        v("Ticks", Ticks);
    }
};

struct Reward {
    std::string Id;
    std::int64_t Amount = 0;
    template <class V>
    void Visit(V& v) {
        v("Id", Id);
        v("Amount", Amount);
    }
};

struct Row {
    std::string Id;
    std::int32_t Level = 0;
    bool Enabled = false;
    engine::DateTime Start;
    engine::TimeSpan Duration;
    std::optional<Reward> Bonus;
    std::vector<Reward> Rewards;
    std::map<std::string, std::int32_t> Costs;
    std::unique_ptr<Effect> Extra;
    template <class V>
    void Visit(V& v) {
        v("Id", Id);
        v("Level", Level);
        v("Enabled", Enabled);
        v("Start", Start);
        v("Duration", Duration);
        v("Bonus", Bonus);
        v("Rewards", Rewards);
        v("Costs", Costs);
        v("Extra", Extra);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        fuzz::QuietLog();
        // Done once per process, before the first read, because Row::Extra is held as an Effect
        // and BurnEffect is reached through tag 0.
        engine::RegisterUnionTag<Effect, BurnEffect>(0);
        return true;
    }();
    (void)ready;
    std::vector<Row> rows;
    try {
        engine::ReadBinary(std::span(data, size), rows);
    } catch (const engine::BinaryFormatException&) {
        return 0;
    }
    // Whatever reads writes again, and the written form reads back to the same bytes.
    const std::vector<std::uint8_t> written = engine::ToBinary(rows);
    std::vector<Row> again;
    // Outside the try on purpose: if the reader refuses what the writer made, the exception
    // escapes and counts as a failure.
    engine::ReadBinary(std::span(written), again);
    if (engine::ToBinary(again) != written) std::abort();
    return 0;
}
