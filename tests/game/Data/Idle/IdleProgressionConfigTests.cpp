/*
 * Tests the upgrade price rows of the idle progression tables, from a single binary row up to a
 * linked set of definitions. A row holds a stack number and a price map, and only amounts above
 * zero survive in that map, which is what later lets linking find rows without a price. Reading
 * does not refuse such a row; the check comes when all definitions are linked. The last tests
 * cover finding the rows and icons that belong to a stat.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/serialization/Binary.h"
#include "engine/serialization/BinaryErrors.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Data/Idle/IdleParamsConfig.h"
#include "game/Data/Idle/IdleProgressionConfig.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

namespace idle_progression_config_tests {

using Bytes = std::vector<std::uint8_t>;

// Calls the templated lambda once per progression kind. The int argument is ignored; only the type
// matters.
void Registered() {
    game::ForEachIdleProgressionKind([]<class Kind>(int) { game::RegisterDefinitionType<Kind>(); });
}

void PutInt(Bytes& out, std::int32_t value) {
    std::uint8_t bytes[4];
    std::memcpy(bytes, &value, 4);
    out.insert(out.end(), bytes, bytes + 4);
}

void PutString(Bytes& out, const std::string& text) {
    PutInt(out, static_cast<std::int32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

// A row body announcing `members`, with as many of (stacks, price) as fit.
Bytes Row(std::uint8_t members, std::int32_t stacks,
          const std::vector<std::pair<std::string, std::int32_t>>& price, bool absentPrice = false) {
    // The first byte is the member count, and members are written only up to that count, so a
    // short row really ends early. A map is its entry count followed by key and value pairs, with
    // a count of -1 for an absent map, which is different from an empty one (count 0).
    Bytes out{members};
    if (members >= 1) PutInt(out, stacks);
    if (members >= 2) {
        if (absentPrice) {
            PutInt(out, -1);
        } else {
            PutInt(out, static_cast<std::int32_t>(price.size()));
            for (const auto& [id, amount] : price) {
                PutString(out, id);
                PutInt(out, amount);
            }
        }
    }
    // A third member is surplus to the row format; it is written so that the row is refused for
    // its count and not for missing bytes.
    if (members >= 3) PutInt(out, 7);
    return out;
}

// The registry finds a type by name only once it is registered, hence the call first. The result
// is dereferenced directly, so the name must be one of the registered kinds.
const game::DefinitionType& TypeOf(std::string_view name) {
    Registered();
    return dynamic_cast<const game::DefinitionType&>(*game::TypeRegistry::Find(name));
}

}  // namespace idle_progression_config_tests

using namespace idle_progression_config_tests;

// The same filter applies in the constructor and in the reader: of 0, 5 and -1 only the 5 remains.
// A row can therefore end up with an empty map without any error at this point.
TEST(IdleProgressionConfigTests, PriceAmountsOfZeroOrLessVanishAtCreationAndAtRead) {
    const game::IdleDamageProgressionConfig made(2, {{"Exp_Res", 0}, {"Coins_Res", 5}, {"Gems_Res", -1}});
    EXPECT_EQ(made.Stacks(), 2);
    EXPECT_EQ(made.Resources(), (std::map<std::string, std::int32_t>{{"Coins_Res", 5}}));

    const auto read =
        engine::FromBinary<game::IdleDamageProgressionConfig>(Row(2, 3, {{"Exp_Res", 0}, {"Coins_Res", 5}}));
    EXPECT_EQ(read.Stacks(), 3);
    EXPECT_EQ(read.Resources(), (std::map<std::string, std::int32_t>{{"Coins_Res", 5}}));
}

TEST(IdleProgressionConfigTests, TheBinaryRowIsTwoMembersStacksThenThePriceMap) {
    const game::IdleRangeProgressionConfig row(4, {{"Exp_Res", 30}});
    Bytes expected = Row(2, 4, {{"Exp_Res", 30}});
    EXPECT_EQ(engine::ToBinary(row), expected);
}

// Unlike the toxic enemy parameters, a price row may not be shorter than its full form. With 0 or
// 1 members there is no map, and that is refused with a message naming the resources, just as for
// a map written as absent.
TEST(IdleProgressionConfigTests, RowBodiesWithWrongMemberCountsOrNoPriceMapAreRefused) {
    struct Case {
        const char* name;
        Bytes bytes;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"three members", Row(3, 1, {{"Exp_Res", 5}}), "3"},
        {"one member", Row(1, 1, {}), "resources"},
        {"no members", Row(0, 0, {}), "resources"},
        {"absent map", Row(2, 1, {}, true), "resources"},
    };
    for (const Case& c : cases) {
        try {
            (void)engine::FromBinary<game::IdleMaxHpProgressionConfig>(c.bytes);
            ADD_FAILURE() << c.name << ": nothing was thrown";
        } catch (const engine::BinaryFormatException& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.name << ": " << error.what();
        }
    }
}

// Written through a base pointer, a row is preceded by one byte that tells its kind. The tag is
// the same for both base types, so bytes written through IIdleProgressionConfig can be read
// through IdleBaseProgressionConfig.
TEST(IdleProgressionConfigTests, ThroughTheInterfaceARowIsAUnionWithItsKindsTag) {
    Registered();
    std::unique_ptr<game::IIdleProgressionConfig> row =
        std::make_unique<game::IdleDamageMultiplierProgressionConfig>(
            1, std::map<std::string, std::int32_t>{{"Exp_Res", 9}});
    const Bytes bytes = engine::ToBinary(row);
    // 13 is the tag of the damage multiplier kind. Stored data depends on it, so tags must not be
    // renumbered.
    Bytes expected{13};
    const Bytes body = Row(2, 1, {{"Exp_Res", 9}});
    expected.insert(expected.end(), body.begin(), body.end());
    EXPECT_EQ(bytes, expected);

    auto back = engine::FromBinary<std::unique_ptr<game::IdleBaseProgressionConfig>>(bytes);
    ASSERT_NE(dynamic_cast<game::IdleDamageMultiplierProgressionConfig*>(back.get()), nullptr);
    EXPECT_EQ(back->Resources().at("Exp_Res"), 9);

    Bytes unknown = bytes;
    // No kind has tag 14, so the read throws instead of returning null. A null pointer has its own
    // form, the single byte 255.
    unknown[0] = 14;
    EXPECT_THROW((void)engine::FromBinary<std::unique_ptr<game::IIdleProgressionConfig>>(unknown),
                 engine::BinaryFormatException);
    EXPECT_EQ(engine::ToBinary(std::unique_ptr<game::IIdleProgressionConfig>()), Bytes{255});
}

// Both tables have a good row 0 and a row 1 without a usable price. In the binary table the -5 is
// filtered out while reading, so that row looks the same as the JSON row with an empty map.
TEST(IdleProgressionConfigTests, ATableRowWithoutAPositivePriceIsRefusedNamingTableAndRow) {
    const game::DefinitionType& type = TypeOf("Data.Idle.IdleRegenProgressionConfig");
    Bytes table;
    PutInt(table, 2);
    const Bytes good = Row(2, 1, {{"Exp_Res", 5}});
    const Bytes bad = Row(2, 1, {{"Exp_Res", -5}});
    table.insert(table.end(), good.begin(), good.end());
    table.insert(table.end(), bad.begin(), bad.end());
    const game::DefinitionTable binary = type.ReadBinaryTable(
        std::string_view(reinterpret_cast<const char*>(table.data()), table.size()), "RegenProgression");
    const game::DefinitionTable json =
        type.ReadJsonTable(R"([{"Stacks": 1, "Resources": {"Exp_Res": 3}}, {"Stacks": 2, "Resources": {}}])",
                           "RegenProgression.json");
    for (const game::DefinitionTable* read : {&binary, &json}) {
        units_test::TestDefinitions definitions;
        // A row of another table does not count.
        definitions.Add("other", std::make_shared<game::IdleDamageProgressionConfig>(
                                     1, std::map<std::string, std::int32_t>{{"Exp_Res", 1}}));
        for (game::IDefinition* row : read->rows) {
            // The aliasing constructor shares ownership of the table's storage while pointing at
            // one row, so the row lives as long as the definitions do. The ids use the current
            // size: "other" is already there, so the rows become r1 and r2.
            definitions.Add("r" + std::to_string(definitions.GetAll().size()),
                            std::shared_ptr<game::IDefinition>(read->storage, row));
        }
        try {
            game::IDefinitionWithReferences::LinkAll(definitions);
            ADD_FAILURE() << "nothing was thrown";
        } catch (const engine::InvalidOperationException& error) {
            // The row number counts from 0 within its own table, not among all definitions, where
            // this row is third. The JSON table gives the same name because the ".json" ending is
            // dropped.
            EXPECT_STREQ(error.what(), "RegenProgression: row 1 has no price amount above 0");
        }
    }
}

// A row of another kind is added between the two wanted ones, so the lookup has to filter by kind.
// The matches keep the order in which they were added.
TEST(IdleProgressionConfigTests, TheSheetIdPicksItsKindsRowsExactly) {
    Registered();
    units_test::TestDefinitions definitions;
    definitions.Add("m1", std::make_shared<game::IdleDamageMultiplierProgressionConfig>(
                              1, std::map<std::string, std::int32_t>{{"Exp_Res", 10}}));
    definitions.Add("d1", std::make_shared<game::IdleDamageProgressionConfig>(
                              5, std::map<std::string, std::int32_t>{{"Exp_Res", 10}}));
    definitions.Add("m2", std::make_shared<game::IdleDamageMultiplierProgressionConfig>(
                              2, std::map<std::string, std::int32_t>{{"Exp_Res", 20}}));

    game::StatParamConfig stat;
    stat.GoogleTableSheetId = "DamageMultiProgression";
    const auto rows = game::StatParamConfigExtensions::GetProgressionConfig(stat, definitions);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Stacks(), 1);
    EXPECT_EQ(rows[1]->Stacks(), 2);

    // The sheet id is an exact key, not the class name: "DamageMultiProgression" is known, while
    // the spelling with "Multiplier" throws instead of returning an empty list.
    for (const char* wrong : {"DamageMultiplierProgression", "damageprogression", ""}) {
        stat.GoogleTableSheetId = wrong;
        EXPECT_THROW((void)game::StatParamConfigExtensions::GetProgressionConfig(stat, definitions),
                     engine::ArgumentOutOfRangeException)
            << wrong;
    }
}

// Two entries share the Damage type, and the first one answers for both icon sizes, so small2 is
// never returned. A type with no entry gives null from the icon lookup and from the index
// operator, and callers have to check for it.
TEST(IdleProgressionConfigTests, StatLookupsTakeTheFirstEntryOfTheType) {
    game::IdleParamsConfig config;
    auto small1 = std::make_shared<engine::Sprite>();
    auto colour1 = std::make_shared<engine::Sprite>();
    auto small2 = std::make_shared<engine::Sprite>();
    config.Stats.resize(2);
    config.Stats[0].Type = game::ParamType::Damage;
    config.Stats[0].SmallIcon = small1;
    config.Stats[0].ColorfulIcon = colour1;
    config.Stats[1].Type = game::ParamType::Damage;
    config.Stats[1].SmallIcon = small2;
    EXPECT_EQ(game::StatParamConfigExtensions::GetStatIcon(config, game::ParamType::Damage, true), small1);
    EXPECT_EQ(game::StatParamConfigExtensions::GetStatIcon(config, game::ParamType::Damage, false), colour1);
    EXPECT_EQ(game::StatParamConfigExtensions::GetStatIcon(config, game::ParamType::MaxHealth, true),
              nullptr);
    EXPECT_EQ(config[game::ParamType::MaxHealth], nullptr);
}
