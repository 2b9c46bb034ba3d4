#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "engine/serialization/Binary.h"
#include "engine/serialization/BinaryFormatters.h"
#include "engine/serialization/Subtypes.h"
#include "tests/engine/serialization/SerializationTestTypes.h"

using namespace serialization_tests;

namespace binary_form_tests {

using BinaryBytes = std::vector<std::uint8_t>;

// A family of table rows stored through their base: a union with one tag per row kind.
struct UpgradeRow {
    static constexpr std::string_view TypeName = "Tests.UpgradeRow";
    virtual ~UpgradeRow() = default;
    std::int32_t Tier = 0;
    float Cooldown = 0;
    template <class V>
    void Visit(V& v) {
        v("Tier", Tier);
        v("Cooldown", Cooldown);
    }
};

struct PushRow : UpgradeRow {
    static constexpr std::string_view TypeName = "Tests.PushRow";
    float PushDistance = 0;
    float PushHeight = 0;
    template <class V>
    void Visit(V& v) {
        UpgradeRow::Visit(v);
        v("PushDistance", PushDistance);
        v("PushHeight", PushHeight);
    }
};

struct HealthRow : UpgradeRow {
    static constexpr std::string_view TypeName = "Tests.HealthRow";
    std::int32_t Hp = 0;
    template <class V>
    void Visit(V& v) {
        v("Tier", Tier);
        v("Hp", Hp);
    }
};

struct UntaggedRow : UpgradeRow {
    static constexpr std::string_view TypeName = "Tests.UntaggedRow";
};

struct FarRow : UpgradeRow {
    static constexpr std::string_view TypeName = "Tests.FarRow";
};

struct Table {
    std::vector<std::unique_ptr<UpgradeRow>> Rows;
    template <class V>
    void Visit(V& v) {
        v("Rows", Rows);
    }
};

struct VersionedRow {
    static constexpr std::int32_t Version = 3;
    std::string Name;
    template <class V>
    void Visit(V& v) {
        v("Version", Version);
        v("Name", Name);
    }
};

struct Optionals {
    std::optional<std::int32_t> Count;
    std::optional<std::string> Text;
    std::optional<std::vector<std::int32_t>> List;
    std::optional<Stat> Record;
    std::unique_ptr<Stat> Owned;
    engine::DateTime When;
    engine::TimeSpan Span;
    template <class V>
    void Visit(V& v) {
        v("Count", Count);
        v("Text", Text);
        v("List", List);
        v("Record", Record);
        v("Owned", Owned);
        v("When", When);
        v("Span", Span);
    }
};

}  // namespace binary_form_tests

using namespace binary_form_tests;

class BinaryFormTests : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterUnionTag<UpgradeRow, PushRow>(1);
        engine::RegisterUnionTag<UpgradeRow, HealthRow>(0);
        engine::RegisterUnionTag<UpgradeRow, FarRow>(300);
        engine::RegisterSubtype<UpgradeRow, UntaggedRow>();
    }
};

TEST_F(BinaryFormTests, RowsAreTheirMemberCountThenTheirMembersLittleEndian) {
    PushRow push;
    push.Tier = 2;
    push.Cooldown = 10;
    push.PushDistance = 1.5f;
    push.PushHeight = 0.5f;
    EXPECT_EQ(engine::ToBinary(push), (BinaryBytes{0x04, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x20, 0x41, 0x00,
                                                   0x00, 0xC0, 0x3F, 0x00, 0x00, 0x00, 0x3F}));
    HealthRow health;
    health.Hp = 500;
    EXPECT_EQ(engine::ToBinary(health), (BinaryBytes{0x02, 0x00, 0x00, 0x00, 0x00, 0xF4, 0x01, 0x00, 0x00}));
}

TEST_F(BinaryFormTests, RowsThroughTheirBaseCarryTheirUnionTag) {
    Table table;
    table.Rows.push_back(std::make_unique<PushRow>());
    table.Rows.push_back(nullptr);
    table.Rows.push_back(std::make_unique<FarRow>());
    const BinaryBytes bytes = engine::ToBinary(table);
    const BinaryBytes expected{0x01,                    // Table: one member
                               0x03, 0x00, 0x00, 0x00,  // three rows
                               0x01, 0x04, 0,    0,    0, 0, 0, 0, 0, 0, 0, 0,
                               0,    0,    0,    0,    0, 0,                     // tag 1, a push row
                               0xFF,                                             // null
                               0xFA, 0x2C, 0x01, 0x02, 0, 0, 0, 0, 0, 0, 0, 0};  // tag 300, a far row
    EXPECT_EQ(bytes, expected);
    Table copy = engine::FromBinary<Table>(bytes);
    ASSERT_EQ(copy.Rows.size(), 3u);
    EXPECT_EQ(typeid(*copy.Rows[0]), typeid(PushRow));
    EXPECT_EQ(copy.Rows[1], nullptr);
    EXPECT_EQ(typeid(*copy.Rows[2]), typeid(FarRow));
}

TEST_F(BinaryFormTests, ARowWithFewerMembersKeepsTheRestAtTheirDefaults) {
    // Header 3 into a four-member row: PushHeight is not stored.
    PushRow row = engine::FromBinary<PushRow>(
        BinaryBytes{0x03, 0x05, 0, 0, 0, 0x00, 0x00, 0x20, 0x41, 0x00, 0x00, 0xC0, 0x3F});
    EXPECT_EQ(row.Tier, 5);
    EXPECT_EQ(row.Cooldown, 10);
    EXPECT_EQ(row.PushDistance, 1.5f);
    EXPECT_EQ(row.PushHeight, 0);
}

TEST_F(BinaryFormTests, BadDataIsRefusedWithTheTypeOrTagNamed) {
    struct Case {
        BinaryBytes bytes;
        const char* message;
        bool asTable = true;
    };
    const Case cases[] = {
        {{0x03, 0x00, 0x00, 0x00, 0x00, 0xF4, 0x01, 0x00, 0x00, 0, 0, 0, 0},
         "Binary data at offset 9: the record of Tests.HealthRow holds 3 members, expected at most 2",
         false},
        {{0x01, 0x01, 0, 0, 0, 0x07, 0x00},
         "Binary data at offset 6: the union tag 7 is not a registered subtype of Tests.UpgradeRow"},
        {{0x01, 0x01, 0, 0, 0, 0x01}, "Binary data at offset 6: the data ends before the value is complete"},
        {{0x01, 0xFF, 0xFF, 0xFF, 0x7F}, "Binary data at offset 5: the count 2147483647 runs past the data"},
        {{0x01, 0xFE, 0xFF, 0xFF, 0xFF}, "Binary data at offset 5: the count -2 is negative"},
        {{0x01, 0x00, 0, 0, 0, 0xAA}, "Binary data at offset 5: 1 bytes follow the value"},
    };
    for (const Case& c : cases) {
        try {
            if (c.asTable) {
                engine::FromBinary<Table>(c.bytes);
            } else {
                engine::FromBinary<HealthRow>(c.bytes);
            }
            ADD_FAILURE() << "no error for case " << c.message;
        } catch (const engine::BinaryFormatException& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST_F(BinaryFormTests, ARowKindWithoutATagCannotBeWrittenThroughItsBase) {
    Table table;
    table.Rows.push_back(std::make_unique<UntaggedRow>());
    EXPECT_THROW(engine::ToBinary(table), engine::BinaryFormatException);
    table.Rows[0] = std::make_unique<UpgradeRow>();
    EXPECT_THROW(engine::ToBinary(table), engine::BinaryFormatException);
}

TEST_F(BinaryFormTests, UnionTagsAreUniquePerBase) {
    EXPECT_NO_THROW((engine::RegisterUnionTag<UpgradeRow, PushRow>(1)));
    EXPECT_THROW((engine::RegisterUnionTag<UpgradeRow, PushRow>(2)), engine::InvalidOperationException);
    EXPECT_THROW((engine::RegisterUnionTag<UpgradeRow, UntaggedRow>(1)), engine::InvalidOperationException);
}

TEST_F(BinaryFormTests, EveryMemberKindComesBack) {
    Numbers numbers{true,
                    -8,
                    200,
                    -16000,
                    60000,
                    -2000000000,
                    4000000000u,
                    -9000000000000000000,
                    18000000000000000000u,
                    1.25f,
                    -2.5e300};
    EXPECT_EQ(engine::FromBinary<Numbers>(engine::ToBinary(numbers)), numbers);

    Containers containers;
    containers.Stats = {{"a", 1}, {"b", -2}};
    containers.Triple = {1, 2, 3};
    containers.Tags = {"x", "y"};
    containers.Bits = {true, false, true};
    containers.Limit = 4;
    containers.Bonus = Stat{"c", 3};
    containers.ByRarity = {{Rarity::Epic, 0.5}};
    containers.ByName = {{"n", 9000000000}};
    containers.ByLevel = {{2, {"p", "q"}}};
    EXPECT_EQ(engine::FromBinary<Containers>(engine::ToBinary(containers)), containers);

    Placement placement;
    placement.Position = {1, 2, 3};
    placement.Rotation = {0.5f, 0.5f, 0.5f, 0.5f};
    placement.Kind = Rarity::Legendary;
    placement.Where = Slot::Weapon;
    EXPECT_EQ(engine::FromBinary<Placement>(engine::ToBinary(placement)), placement);
}

TEST_F(BinaryFormTests, AbsentValuesAndDatesHaveTheirOwnForms) {
    Optionals empty;
    EXPECT_EQ(engine::ToBinary(empty), (BinaryBytes{0x07, 0x00,              // Count: none
                                                    0xFF, 0xFF, 0xFF, 0xFF,  // Text: -1
                                                    0xFF, 0xFF, 0xFF, 0xFF,  // List: -1
                                                    0xFF,                    // Record: null marker
                                                    0xFF,                    // Owned: null marker
                                                    0,    0,    0,    0,    0, 0, 0, 0,     // When
                                                    0,    0,    0,    0,    0, 0, 0, 0}));  // Span
    Optionals full;
    full.Count = 0;
    full.Text = "";
    full.List = std::vector<std::int32_t>{};
    full.Record = Stat{"r", 1};
    full.Owned = std::make_unique<Stat>(Stat{"o", 2});
    full.When = engine::DateTime(2024, 5, 6, 10, 20, 30, engine::DateTimeKind::Utc);
    full.Span = engine::TimeSpan(-123456789);
    Optionals copy = engine::FromBinary<Optionals>(engine::ToBinary(full));
    EXPECT_EQ(copy.Count, 0);
    EXPECT_EQ(copy.Text, "");
    EXPECT_EQ(copy.List, std::vector<std::int32_t>{});
    EXPECT_EQ(copy.Record, (Stat{"r", 1}));
    ASSERT_NE(copy.Owned, nullptr);
    EXPECT_EQ(*copy.Owned, (Stat{"o", 2}));
    EXPECT_EQ(copy.When, full.When);
    EXPECT_EQ(copy.When.Kind(), engine::DateTimeKind::Utc);
    EXPECT_EQ(copy.Span, full.Span);
}

TEST_F(BinaryFormTests, WriteOnlyMembersAreWrittenAndSkippedWhenRead) {
    VersionedRow record;
    record.Name = "n";
    const BinaryBytes bytes = engine::ToBinary(record);
    EXPECT_EQ(bytes, (BinaryBytes{0x02, 0x03, 0, 0, 0, 0x01, 0, 0, 0, 'n'}));
    EXPECT_EQ(engine::FromBinary<VersionedRow>(bytes).Name, "n");
}

TEST_F(BinaryFormTests, AFormatterRegisteredByTypeWritesTheSameBytes) {
    EXPECT_TRUE(engine::BinaryFormatters::Register<Containers>() ||
                engine::BinaryFormatters::Find<Containers>() != nullptr);
    EXPECT_FALSE(engine::BinaryFormatters::Register<Containers>());
    EXPECT_EQ(engine::BinaryFormatters::Find<Placement>(), nullptr);

    Containers value;
    value.Stats = {{"a", 1}};
    value.ByName = {{"n", 2}};
    const engine::BinaryFormatter* formatter = engine::BinaryFormatters::Find(typeid(Containers));
    ASSERT_NE(formatter, nullptr);
    engine::BinaryWriter writer;
    formatter->write(writer, &value);
    EXPECT_EQ(writer.Bytes(), engine::ToBinary(value));
    Containers copy;
    engine::BinaryReader reader(writer.Bytes());
    formatter->read(reader, &copy);
    EXPECT_EQ(copy, value);
}
