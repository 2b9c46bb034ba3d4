/*
 * Exercises the enemy progression table in both of its stored forms, JSON columns and
 * length-prefixed binary, along with the factory that picks the kind of extra parameters. The
 * helpers assemble binary records by hand, so the expected layout is written out here
 * independently of the serializer. Some tests then patch single bytes at computed offsets, which
 * means a change to the helper layout must be carried into those offsets. Failures are checked
 * through the exception type and, where it matters, the names in the message.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/serialization/Binary.h"
#include "engine/serialization/BinaryErrors.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Data/Idle/EnemyProgressionConfig.h"

using namespace game;

namespace enemy_progression_config_tests {

using Bytes = std::vector<std::uint8_t>;

// Appends the value's bytes in memory order, so the expected data matches the format on a
// little-endian machine. N must be trivially copyable for memcpy.
template <class N>
void Put(Bytes& out, N value) {
    std::uint8_t bytes[sizeof(N)];
    std::memcpy(bytes, &value, sizeof(N));
    out.insert(out.end(), bytes, bytes + sizeof(N));
}

// A string is its byte length as a 32-bit integer, then the bytes with no terminator. "E" takes 4
// + 1 = 5 bytes.
void PutString(Bytes& out, const std::string& text) {
    Put(out, static_cast<std::int32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

// One record of `enemy` holding one row of (1, 2, 3, 4) and the given extra-parameters bytes.
Bytes Record(const std::string& enemy, const Bytes& extra) {
    // The leading 2 is the record's member count (name and row list), the 1 after the name is the
    // number of rows, and the 5 is the row's member count: damage, hp, coin, exp and the extra
    // parameters. Callers supply the fifth member ready encoded, or the single byte 255 for null.
    Bytes out{2};
    PutString(out, enemy);
    Put(out, std::int32_t{1});
    out.push_back(5);
    Put(out, 1.0f);
    Put(out, 2.0f);
    Put(out, std::int32_t{3});
    Put(out, std::int32_t{4});
    out.insert(out.end(), extra.begin(), extra.end());
    return out;
}

// Several tests call this more than once, and some only for the registration, so registering the
// same type repeatedly must be harmless.
const DefinitionType& Type() {
    return RegisterDefinitionType<EnemyProgressionConfig>();
}

// An empty table or a row of another type throws here instead of giving a bad reference. The
// reference points at the table's own row, so the table must stay alive while it is used.
const EnemyProgressionConfig& FirstOf(const DefinitionTable& table) {
    return dynamic_cast<const EnemyProgressionConfig&>(*table.rows.at(0));
}

// Collects the warnings logged during its lifetime, so it has to be created before the read under
// test. The subscription captures this object's address, which is why it cannot be copied and must
// unsubscribe before it is gone.
class Warnings {
public:
    Warnings() {
        _id =
            engine::Log::Subscribe([this](std::string_view message, std::string_view, engine::LogType type) {
                if (type == engine::LogType::Warning) messages.emplace_back(message);
            });
    }
    ~Warnings() { engine::Log::Unsubscribe(_id); }
    Warnings(const Warnings&) = delete;
    Warnings& operator=(const Warnings&) = delete;
    std::vector<std::string> messages;

private:
    engine::Log::SubscriptionId _id = 0;
};

}  // namespace enemy_progression_config_tests

using namespace enemy_progression_config_tests;

// Kinds are tried in the order range, toxic, buffer, and one is chosen only when all its keys are
// present; surplus keys are ignored. With R and T but no Dps the result is no parameters at all,
// not a partly filled toxic.
TEST(EnemyProgressionConfigTests, ExtraParametersTakeTheFirstKindWhoseKeysAreAllThere) {
    struct Case {
        ExtraParametersMap map;
        const char* kind;
    };
    // Whole-number members drop the fraction instead of rounding: a Range of 9.7 becomes 9 and an
    // HpPct of 25.9 becomes 25. The third map has the keys of both toxic and buffer, and toxic
    // wins.
    const std::vector<Case> cases = {
        {{{"Range", 9.7f}, {"R", 1}, {"Dps", 2}, {"T", 3}}, "range 9"},
        {{{"R", 1}, {"T", 3}}, "none"},
        {{{"R", 1.5f}, {"Dps", 2}, {"T", 3}, {"Radius", 4}, {"HpPct", 5}}, "toxic 1.5 2 3"},
        {{{"Radius", 4}, {"HpPct", 25.9f}, {"Other", 1}}, "buffer 4 25"},
        {{}, "none"},
    };
    for (const Case& c : cases) {
        const auto parameters = ExtraParametersFactory::GetParameters(&c.map);
        std::string kind = "none";
        if (auto* range = dynamic_cast<RangeEnemyProgressionParameters*>(parameters.get())) {
            kind = "range " + std::to_string(range->Range);
        } else if (auto* toxic = dynamic_cast<ToxicEnemyProgressionParameters*>(parameters.get())) {
            // std::to_string(1.5f) gives "1.500000", and its first three characters are the "1.5"
            // the table expects.
            kind = "toxic " + std::to_string(toxic->R).substr(0, 3) + " " + std::to_string(int(toxic->Dps)) +
                   " " + std::to_string(int(toxic->T));
        } else if (auto* buffer = dynamic_cast<BufferEnemyProgressionParameters*>(parameters.get())) {
            kind = "buffer " + std::to_string(int(buffer->Radius)) + " " + std::to_string(buffer->HpPct);
        }
        EXPECT_EQ(kind, c.kind);
    }
    EXPECT_EQ(ExtraParametersFactory::GetParameters(nullptr), nullptr);
    // A number no 32-bit integer holds is refused, not wrapped.
    const ExtraParametersMap huge{{"Range", 3e9f}};
    EXPECT_THROW((void)ExtraParametersFactory::GetParameters(&huge), engine::FormatException);
}

TEST(EnemyProgressionConfigTests, TheJsonFormHoldsColumnsWithOneRowPerDamageEntry) {
    // Position i of every column belongs to row i, so Archer's second row is 7.5, 15, 3 and 4.
    // Walker leaves out the extraParameters column altogether, which reads the same as a null
    // entry.
    const DefinitionTable table = Type().ReadJsonTable(
        R"([{"enemy": "Archer", "damage": [6, 7.5], "hp": [12, 15], "coin": [2, 3], "exp": [3, 4],
             "extraParameters": [{"Range": 9}, null]},
            {"enemy": "Walker", "damage": [4], "hp": [20], "coin": [1], "exp": [2]}])",
        "EnemyProgression.json");
    ASSERT_EQ(table.rows.size(), 2u);
    const EnemyProgressionConfig& archer = FirstOf(table);
    EXPECT_EQ(archer.Enemy, "Archer");
    ASSERT_EQ(archer.Data.size(), 2u);
    EXPECT_FLOAT_EQ(archer.Data[1].Damage, 7.5f);
    EXPECT_FLOAT_EQ(archer.Data[1].Hp, 15);
    EXPECT_EQ(archer.Data[1].Coin, 3);
    EXPECT_EQ(archer.Data[1].Exp, 4);
    auto* range = dynamic_cast<const RangeEnemyProgressionParameters*>(archer.Data[0].ExtraParameters.get());
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->Range, 9);
    EXPECT_EQ(archer.Data[1].ExtraParameters, nullptr);
    const auto& walker = dynamic_cast<const EnemyProgressionConfig&>(*table.rows[1]);
    EXPECT_EQ(walker.Data.size(), 1u);
    EXPECT_EQ(walker.Data[0].ExtraParameters, nullptr);

    // Written back in the same columns form.
    const std::string written = Type().WriteJsonTable(table, 0);
    const DefinitionTable again = Type().ReadJsonTable(written, "again.json");
    EXPECT_EQ(FirstOf(again).Data.size(), 2u);
    EXPECT_NE(
        dynamic_cast<const RangeEnemyProgressionParameters*>(FirstOf(again).Data[0].ExtraParameters.get()),
        nullptr);
}

// The damage column sets the number of rows, and a column of another length is refused rather than
// padded or cut. The extraParameters column may be absent, but once present it must have one entry
// per row: here one null against two damages fails.
TEST(EnemyProgressionConfigTests, ColumnsOfUnequalLengthAreRefusedNamingEnemyAndColumn) {
    struct Case {
        const char* json;
        const char* column;
    };
    const std::vector<Case> cases = {
        {R"([{"enemy": "Archer", "damage": [1, 2], "hp": [1], "coin": [1, 1], "exp": [1, 1]}])", "hp"},
        {R"([{"enemy": "Archer", "damage": [1, 2], "hp": [1, 1], "coin": [1, 1], "exp": [1, 1],
              "extraParameters": [null]}])",
         "extraParameters"},
    };
    for (const Case& c : cases) {
        try {
            (void)Type().ReadJsonTable(c.json, "EnemyProgression.json");
            // Reached only when the read succeeds. An exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << c.column << ": nothing was thrown";
        } catch (const engine::FormatException& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("Archer"), std::string::npos) << message;
            EXPECT_NE(message.find(c.column), std::string::npos) << message;
        }
    }
}

// For this one enemy name the stored extra parameters do not count. The JSON rows hold a Range and
// a null and the binary row holds a null, yet all three come out as buffer parameters with radius
// 3 and 25 percent.
TEST(EnemyProgressionConfigTests, TheBufferHpZombieAlwaysBuffsWhicheverFormWasRead) {
    const DefinitionTable json = Type().ReadJsonTable(
        R"([{"enemy": "Zombie_Basic_buffer_hp", "damage": [1, 2], "hp": [1, 2], "coin": [0, 0], "exp": [0, 0],
             "extraParameters": [{"Range": 3}, null]}])",
        "EnemyProgression.json");
    Bytes table;
    // A binary table is its record count as a 32-bit integer, followed by the records back to
    // back.
    Put(table, std::int32_t{1});
    const Bytes record = Record("Zombie_Basic_buffer_hp", Bytes{255});
    table.insert(table.end(), record.begin(), record.end());
    const DefinitionTable binary = Type().ReadBinaryTable(
        std::string_view(reinterpret_cast<const char*>(table.data()), table.size()), "EnemyProgression");
    for (const DefinitionTable* read : {&json, &binary}) {
        for (const EnemyBoosterData& row : FirstOf(*read).Data) {
            auto* buffer = dynamic_cast<const BufferEnemyProgressionParameters*>(row.ExtraParameters.get());
            ASSERT_NE(buffer, nullptr);
            EXPECT_FLOAT_EQ(buffer->Radius, 3);
            EXPECT_EQ(buffer->HpPct, 25);
        }
    }
}

// The order on disk is R, T, Dps, which differs from the order in which the members are set here.
// Sorting the serializer's members to match would silently swap T and Dps in existing data.
TEST(EnemyProgressionConfigTests, TheBinaryFormKeepsToxicDpsAfterT) {
    Type();
    EnemyProgressionConfig config;
    config.Enemy = "Spitter";
    auto toxic = std::make_shared<ToxicEnemyProgressionParameters>();
    toxic->R = 2.5f;
    toxic->Dps = 1.5f;
    toxic->T = 3;
    config.Data.emplace_back(1.0f, 2.0f, 3, 4, toxic);
    // Tag 1 selects the toxic kind and 3 is its member count. The three numbers differ, so any
    // swap shows up in the comparison.
    Bytes extra{1, 3};
    Put(extra, 2.5f);
    Put(extra, 3.0f);
    Put(extra, 1.5f);
    EXPECT_EQ(engine::ToBinary(config), Record("Spitter", extra));

    const auto back = engine::FromBinary<EnemyProgressionConfig>(Record("Spitter", extra));
    auto* read = dynamic_cast<const ToxicEnemyProgressionParameters*>(back.Data.at(0).ExtraParameters.get());
    ASSERT_NE(read, nullptr);
    EXPECT_FLOAT_EQ(read->Dps, 1.5f);
    EXPECT_FLOAT_EQ(read->T, 3);
}

// Rows with just R and T remain readable because Dps is the last member: a shorter row simply ends
// before it, and Dps stays 0.
TEST(EnemyProgressionConfigTests, TwoMemberToxicRowsStillReadWithDpsZeroAndOneWarning) {
    Type();
    Bytes extra{1, 2};
    Put(extra, 2.5f);
    Put(extra, 3.0f);
    Warnings warnings;
    Bytes table;
    Put(table, std::int32_t{1});
    // The row count starts at offset 12, after the member count byte, the 4-byte name length and
    // the 7 letters of "Spitter". Writing 2 into its low byte announces the second row, whose
    // bytes are appended by hand below.
    Bytes record = Record("Spitter", extra);
    // A second toxic row of the same table.
    record[1 + 4 + 7] = 2;
    record.push_back(5);
    Put(record, 0.0f);
    Put(record, 0.0f);
    Put(record, std::int32_t{0});
    Put(record, std::int32_t{0});
    record.insert(record.end(), extra.begin(), extra.end());
    table.insert(table.end(), record.begin(), record.end());
    const DefinitionTable read = Type().ReadBinaryTable(
        std::string_view(reinterpret_cast<const char*>(table.data()), table.size()), "EnemyProgression");
    ASSERT_EQ(FirstOf(read).Data.size(), 2u);
    for (const EnemyBoosterData& row : FirstOf(read).Data) {
        auto* toxic = dynamic_cast<const ToxicEnemyProgressionParameters*>(row.ExtraParameters.get());
        ASSERT_NE(toxic, nullptr);
        EXPECT_FLOAT_EQ(toxic->R, 2.5f);
        EXPECT_FLOAT_EQ(toxic->T, 3);
        EXPECT_EQ(toxic->Dps, 0);
    }
    // Two short rows give a single warning, so a large table does not flood the log. The message
    // names the enemy.
    ASSERT_EQ(warnings.messages.size(), 1u);
    EXPECT_NE(warnings.messages[0].find("Spitter"), std::string::npos) << warnings.messages[0];
}

TEST(EnemyProgressionConfigTests, BinaryMemberCountsAboveTheKindsAndUnknownTagsAreRefused) {
    Type();
    // Writes as many numbers as the member count announces, so the data does not run out and the
    // refusal must come from the count or the tag. The limits are 1 member for range (tag 0), 3
    // for toxic (tag 1) and 2 for buffer (tag 2).
    auto withMembers = [](std::uint8_t tag, std::uint8_t members, int numbers) {
        Bytes extra{tag, members};
        for (int i = 0; i < numbers; ++i) Put(extra, std::int32_t{1});
        return Record("E", extra);
    };
    const std::vector<std::pair<const char*, Bytes>> bad = {
        {"range with 2", withMembers(0, 2, 2)},
        {"toxic with 4", withMembers(1, 4, 4)},
        {"buffer with 3", withMembers(2, 3, 3)},
        {"unknown tag", withMembers(3, 1, 1)},
    };
    for (const auto& [name, bytes] : bad) {
        EXPECT_THROW((void)engine::FromBinary<EnemyProgressionConfig>(bytes), engine::BinaryFormatException)
            << name;
    }
    Bytes row = Record("E", Bytes{255});
    // Offset 10 is the row's member count: 1 byte of record header, 4 of name length, 1 for "E"
    // and 4 of row count. It goes from 5 to 6, one more than a row has.
    row[1 + 4 + 1 + 4] = 6;
    EXPECT_THROW((void)engine::FromBinary<EnemyProgressionConfig>(row), engine::BinaryFormatException);

    // A null row reads as all zero.
    Bytes nullRow{2};
    PutString(nullRow, "E");
    Put(nullRow, std::int32_t{1});
    // 255 stands in place of the member count and marks the whole row as null. The row still
    // counts, so the list has one entry.
    nullRow.push_back(255);
    const auto zero = engine::FromBinary<EnemyProgressionConfig>(nullRow);
    ASSERT_EQ(zero.Data.size(), 1u);
    EXPECT_EQ(zero.Data[0].Damage, 0);
    EXPECT_EQ(zero.Data[0].ExtraParameters, nullptr);
}
