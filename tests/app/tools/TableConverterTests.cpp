/*
 * Converts configuration tables between their JSON and binary forms in a temporary folder, and
 * checks the results and the errors. The two file extensions choose the direction, and the record
 * type comes from the file name unless the caller names it. The content test takes the real tables
 * of the source tree there and back again, while the others write small tables of their own.
 * Failed conversions are also checked for what they leave on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/tools/TableConverter/TableConverter.h"
#include "engine/core/Exceptions.h"
#include "engine/serialization/BinaryErrors.h"
#include "engine/serialization/JsonErrors.h"
#include "game/Contexts/Installers/GameTypes.h"
#include "game/Core/App/Definitions/DefinitionType.h"
#include "tests/support/TempFolder.h"

namespace table_converter_tests {

namespace fs = std::filesystem;

// Reads in binary mode, so that line ends and the bytes of binary tables arrive unchanged. A file
// that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

void WriteFile(const fs::path& file, std::string_view text) {
    // Replaces what the file held. The temporary stream is closed at the end of the statement, so
    // the text is on disk before a test converts the file.
    std::ofstream(file, std::ios::binary) << text;
}

// The message of what `action` throws, or "<no error>".
template <class F>
std::string ErrorOf(F&& action) {
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "<no error>";
}

class TableConverterTests : public ::testing::Test {
protected:
    // Registers the record types before a test looks one up by name. It runs once for each test of
    // the fixture, so registration has to accept being repeated in one process.
    TableConverterTests() { game::GameTypes::Register(); }

    fs::path Folder() const { return folder.Path(); }
    testing_support::TempFolder folder;
};

}  // namespace table_converter_tests

using app::TableConverter;
using app::TableForm;
using table_converter_tests::ErrorOf;
using table_converter_tests::ReadFile;
using table_converter_tests::TableConverterTests;
using table_converter_tests::WriteFile;

TEST_F(TableConverterTests, EveryTableOfTheContentSurvivesTheRoundTripThroughTheBinaryForm) {
    // Counted so that an empty folder, for which the loop body would not run, cannot pass as a
    // success.
    int tables = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(testing_support::SourceRoot() / "content/Configs/Definitions")) {
        // stem() removes the last extension alone, so a dotted name such as
        // Data.Idle.HealSkillUpgradesConfig stays whole and still names the record type in the
        // binary file.
        const std::filesystem::path binary = Folder() / (entry.path().stem().string() + ".bytes");
        const std::filesystem::path back = Folder() / entry.path().filename();
        TableConverter::ConvertFile(entry.path(), binary);
        TableConverter::ConvertFile(binary, back);
        // The same lookup by name that the conversion relies on, done here because the comparison
        // below needs the type itself.
        const game::DefinitionType& type = TableConverter::FindType(entry.path().stem().string());
        const std::string original = ReadFile(entry.path());
        // The same records: the JSON written from the original equals the JSON written back.
        EXPECT_EQ(ReadFile(back),
                  TableConverter::Convert(type, original, TableForm::Json, TableForm::Json, "original"))
            << entry.path();
        // Counts the records as well, read from the two JSON texts directly, without going through
        // the converter's own JSON output for the original.
        EXPECT_EQ(type.ReadJsonTable(ReadFile(back), "back").rows.size(),
                  type.ReadJsonTable(original, "original").rows.size());
        EXPECT_LT(std::filesystem::file_size(binary), original.size())
            << "the binary form is the compact one";
        ++tables;
    }
    EXPECT_GE(tables, 3);
}

TEST_F(TableConverterTests, TheRecordTypeCanBeNamedWhenTheFileNameDoesNot) {
    // The name "heal" matches no record type, so both conversions below have to be given the type
    // explicitly.
    WriteFile(Folder() / "heal.json", R"([{"Tier": 2, "Cooldown": 9.5, "HpPct": 1, "HpAbs": 3}])");
    TableConverter::ConvertFile(Folder() / "heal.json", Folder() / "heal.bytes",
                                "Data.Idle.HealSkillUpgradesConfig");
    TableConverter::ConvertFile(Folder() / "heal.bytes", Folder() / "heal-back.json",
                                "Data.Idle.HealSkillUpgradesConfig");
    // 9.5 has an exact binary form, so it must come back with the same digits.
    EXPECT_NE(ReadFile(Folder() / "heal-back.json").find("\"Cooldown\": 9.5"), std::string::npos)
        << ReadFile(Folder() / "heal-back.json");
    // The same input without the type name falls back to the file name and fails.
    EXPECT_EQ(ErrorOf([&] { TableConverter::ConvertFile(Folder() / "heal.json", Folder() / "other.bytes"); }),
              "No configuration record type is named heal");
}

TEST_F(TableConverterTests, BadInputFailsWithAClearErrorAndLeavesNoOutput) {
    const std::filesystem::path table = Folder() / "Data.Idle.HealSkillUpgradesConfig.json";
    const std::filesystem::path output = Folder() / "Data.Idle.HealSkillUpgradesConfig.bytes";
    struct Case {
        std::string content;
        std::string expected;
    };
    // The three contents fail at different depths: text that does not parse, a member with a value
    // of the wrong kind, and valid JSON that is not a list. Each message must name the input file
    // as well as the reason.
    for (const Case& c : {Case{R"([{"Tier": 1)", "not valid JSON"},
                          Case{R"([{"Tier": "one"}])", "[0].Tier: \"one\" is not a member of"},
                          Case{"null", "the table holds no list"}}) {
        WriteFile(table, c.content);
        const std::string message = ErrorOf([&] { TableConverter::ConvertFile(table, output); });
        EXPECT_NE(message.find(table.string()), std::string::npos) << message;
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        // Checked after each case, so a conversion that opened its output before reading the input
        // would be caught.
        EXPECT_FALSE(std::filesystem::exists(output));
    }

    // The same path as `output`. It may be written only now, because the loop above requires that
    // it does not exist.
    const std::filesystem::path bytes = Folder() / "Data.Idle.HealSkillUpgradesConfig.bytes";
    // The length is given because the text contains zero bytes; without it the string would end at
    // the first one.
    WriteFile(bytes, std::string("\x02\x00\x00\x00\x01", 5));
    EXPECT_THROW(TableConverter::ConvertFile(bytes, Folder() / "out.json"), engine::BinaryFormatException);
    EXPECT_FALSE(std::filesystem::exists(Folder() / "out.json"));

    // The table still holds "null" from the last case, yet the error is about the extension of the
    // output, so that is judged before the content.
    EXPECT_EQ(ErrorOf([&] { TableConverter::ConvertFile(table, Folder() / "out.txt"); }),
              "The table " + (Folder() / "out.txt").string() + " is neither .json nor .bytes");
    // None of the next three inputs exists on disk. An unknown extension or record type is still
    // reported as a bad argument; only the third, with a good name, gets as far as the missing
    // file.
    EXPECT_THROW(TableConverter::ConvertFile(Folder() / "Data.Idle.HealSkillUpgradesConfig.yaml", output),
                 engine::ArgumentException);
    EXPECT_THROW(TableConverter::ConvertFile(Folder() / "Data.Idle.MissingConfig.json", Folder() / "x.bytes"),
                 engine::ArgumentException);
    EXPECT_THROW(TableConverter::ConvertFile(Folder() / "Data.Idle.ImpulseSkillUpgradesConfig.json",
                                             Folder() / "x.bytes"),
                 engine::IOException);
    WriteFile(table, "[]");
    // Converting a file onto itself is refused, and the next line checks that the refusal came
    // before the file was touched.
    EXPECT_THROW(TableConverter::ConvertFile(table, table), engine::ArgumentException);
    EXPECT_EQ(ReadFile(table), "[]");
}
