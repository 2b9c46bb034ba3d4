/*
 * Checks two small pieces of configuration: the binary table form of account level rows, and the
 * support mail link. The table tests build their bytes by hand with Int and OneRow, pass them to
 * the registered definition type, and look at the result through Row, so reader and writer are
 * held to a layout written out independently of them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "game/Contexts/Installers/GameTypes.h"
#include "game/Core/App/Definitions/DefinitionType.h"
#include "game/Core/App/ResourceSystem/TypeRegistry.h"
#include "game/Data/AccountLevelProgression.h"
#include "game/Data/CompanyContactInfoConfig.h"

namespace {

const game::DefinitionType& AccountLevels() {
    // Registration has to come before the lookup, whose result is dereferenced straight away.
    game::GameTypes::Register();
    return dynamic_cast<const game::DefinitionType&>(
        *game::TypeRegistry::Find(game::AccountLevelProgression::TypeName));
}

void Int(std::vector<std::uint8_t>& bytes, std::int32_t value) {
    // Lowest byte first: 300 is 0x12C and becomes 2C 01 00 00. The cast to unsigned makes the
    // shift well defined for negative values too.
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
}

// A table of one row whose record announces `members` members, followed by the given values.
std::string OneRow(std::uint8_t members, const std::vector<std::int32_t>& values) {
    // Layout: a 4-byte row count, a 1-byte member count, then 4 bytes for each value, so OneRow(2,
    // {7, 300}) is 13 bytes. The announced count is not checked against the values given.
    std::vector<std::uint8_t> bytes;
    Int(bytes, 1);
    bytes.push_back(members);
    for (std::int32_t value : values) Int(bytes, value);
    return {bytes.begin(), bytes.end()};
}

const game::AccountLevelProgression& Row(const game::DefinitionTable& table) {
    // An empty table or a row of another type throws here instead of giving a bad reference.
    return dynamic_cast<const game::AccountLevelProgression&>(*table.rows.at(0));
}

TEST(BattleConfigsTests, AnAccountLevelRowIsTwoLittleEndianIntegersAndRefusesMoreMembers) {
    const game::DefinitionType& type = AccountLevels();
    const game::DefinitionTable full = type.ReadBinaryTable(OneRow(2, {7, 300}), "Levels.bytes");
    EXPECT_EQ(Row(full).Level, 7);
    EXPECT_EQ(Row(full).Cost, 300);
    // Written back, the row is the member count and its two values: 8 bytes after the header.
    const std::vector<std::uint8_t> written = type.WriteBinaryTable(full);
    EXPECT_EQ(std::string(written.begin(), written.end()), OneRow(2, {7, 300}));

    // A record may announce fewer members than the type has: those it lacks stay 0.
    const game::DefinitionTable partial = type.ReadBinaryTable(OneRow(1, {9}), "Levels.bytes");
    EXPECT_EQ(Row(partial).Level, 9);
    EXPECT_EQ(Row(partial).Cost, 0);
    EXPECT_EQ(Row(type.ReadBinaryTable(OneRow(0, {}), "Levels.bytes")).Level, 0);

    try {
        type.ReadBinaryTable(OneRow(3, {1, 2, 3}), "Levels.bytes");
        ADD_FAILURE() << "a row of three members was read";
    } catch (const engine::FormatException& e) {
        EXPECT_NE(std::string(e.what()).find("Levels.bytes"), std::string::npos) << e.what();
        // The error must name both the file and the counts, so that a bad table can be traced.
        EXPECT_NE(std::string(e.what()).find("holds 3 members, expected at most 2"), std::string::npos)
            << e.what();
    }
}

TEST(BattleConfigsTests, AnAccountLevelCostIsTruncated) {
    EXPECT_EQ(game::AccountLevelProgression(3, 12.9f).Cost, 12);
    // Truncation goes toward zero: -3.7 gives -3, where rounding down would give -4.
    EXPECT_EQ(game::AccountLevelProgression(3, -3.7f).Cost, -3);
    EXPECT_EQ(game::AccountLevelProgression(3, 12.9f).Level, 3);
}

TEST(BattleConfigsTests, TheSupportAddressIsAStyledMailLinkEvenWhenEmpty) {
    game::CompanyContactInfoConfig contacts;
    contacts.SupportEmail = "help@example.com";
    EXPECT_EQ(contacts.GetSupportEmailHyperlink(),
              "<style=\"Clickable\"><link=\"mailto:help@example.com\">help@example.com</link></style>");
    contacts.SupportEmail.clear();
    // With no address both tags are still written, around an empty text.
    EXPECT_EQ(contacts.GetSupportEmailHyperlink(), "<style=\"Clickable\"><link=\"mailto:\"></link></style>");
}

}  // namespace
