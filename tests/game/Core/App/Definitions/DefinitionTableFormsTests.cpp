/*
 * Checks that definition tables read and write alike in their JSON and binary forms, and that bad
 * input is reported with its place. The tests get their reader from `EffectRows`, which looks up
 * the registered type of `EffectRow`. Unknown members lead only to a warning, gathered by
 * `Warnings`, whereas numbers that are not finite make the read throw, and `MessageOf` hands back
 * the text. The round trip then joins both forms.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/serialization/BinaryErrors.h"
#include "engine/serialization/JsonErrors.h"
#include "game/Core/App/Definitions/DefinitionType.h"
#include "game/Core/App/ResourceSystem/TypeRegistry.h"
#include "tests/game/Core/App/Support/TestDefinitions.h"

using namespace definitions_test;

namespace definition_table_forms_tests {

const game::DefinitionType& EffectRows() {
    // The types must be registered before the lookup. This runs on every call, so each test can
    // also run by itself.
    RegisterTestTypes();
    return dynamic_cast<const game::DefinitionType&>(*game::TypeRegistry::Find(EffectRow::TypeName));
}

// The warnings logged while it lives.
class Warnings {
public:
    Warnings() {
        _id =
            engine::Log::Subscribe([this](std::string_view message, std::string_view, engine::LogType type) {
                if (type == engine::LogType::Warning) messages.emplace_back(message);
            });
    }
    ~Warnings() { engine::Log::Unsubscribe(_id); }
    // The subscribed callback holds this object's address and the destructor gives up its id; a
    // copy would unsubscribe the original too early.
    Warnings(const Warnings&) = delete;
    Warnings& operator=(const Warnings&) = delete;

    std::vector<std::string> messages;

private:
    engine::Log::SubscriptionId _id = 0;
};

// Only a `FormatException` counts as the expected refusal; another exception type passes through
// and fails the test. If nothing is thrown, the failure is recorded and the empty text makes the
// caller's searches fail as well.
std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const engine::FormatException& error) {
        return error.what();
    }
    ADD_FAILURE() << "nothing was thrown";
    return {};
}

}  // namespace definition_table_forms_tests

using namespace definition_table_forms_tests;

TEST(DefinitionTableFormsTests, MembersTheRecordTypeDoesNotHaveAreReportedOncePerTableWithTheirPaths) {
    // The first row's effect lacks its "$type": read as the base type, its own field would vanish.
    const std::string text =
        R"([{"Name":"a","Extra":{"Power":1,"Seconds":2}},)"
        R"({"Name":"b","Colour":"red","Extra":{"$type":"Tests.BurnEffect","Seconds":3}}])";
    // Must be alive before the read, as only warnings logged during its lifetime are kept.
    Warnings warnings;
    const game::DefinitionTable table =
        EffectRows().ReadJsonTable(text, "Configs/Definitions/Tests.EffectRow.json");
    ASSERT_EQ(table.rows.size(), 2u);
    // Two members are unknown, `Seconds` in row 0, where the base type is read, and `Colour` in
    // row 1. They share one warning that spells out the first path and counts the other. `Seconds`
    // in row 1 is known through its "$type".
    ASSERT_EQ(warnings.messages.size(), 1u);
    EXPECT_EQ(warnings.messages[0],
              "Configs/Definitions/Tests.EffectRow.json: members that Tests.EffectRow does not have were "
              "skipped: [0].Extra.Seconds and 1 more");
}

TEST(DefinitionTableFormsTests, ATableOfKnownMembersReadsQuietly) {
    const std::string text = R"([{"Name":"a","Extra":{"$type":"Tests.BurnEffect","Power":1,"Seconds":2}},)"
                             R"({"Name":"b","Extra":null}])";
    Warnings warnings;
    // A null `Extra` is a valid value, so it neither drops the row nor causes a warning.
    EXPECT_EQ(EffectRows().ReadJsonTable(text, "t.json").rows.size(), 2u);
    EXPECT_TRUE(warnings.messages.empty());
}

TEST(DefinitionTableFormsTests, NonFiniteNumbersAreRefusedByBothFormsNamingTableRowAndField) {
    const game::DefinitionType& type = EffectRows();
    // JSON cannot spell NaN; a number beyond float's range is its nearest way to an infinity.
    const std::string json = MessageOf(
        [&] { type.ReadJsonTable(R"([{"Name":"a"},{"Name":"b","Extra":{"Power":1e39}}])", "Effects.json"); });
    // The largest float is about 3.4e38, so 1e39 does not fit. Rows are counted from zero, which
    // makes the second one [1].
    EXPECT_NE(json.find("Effects.json"), std::string::npos) << json;
    EXPECT_NE(json.find("[1].Extra.Power"), std::string::npos) << json;

    // Binary can hold NaN and both infinities directly, so each is tried. Writing them succeeds,
    // and it is the read that must refuse.
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()}) {
        // The bad value sits in the last of three rows, so the reported "row 2" shows that the
        // index is really tracked.
        std::vector<EffectRow> rows(3);
        rows[2].Extra = std::make_unique<BurnEffect>();
        rows[2].Extra->Power = bad;
        const std::vector<std::uint8_t> bytes = type.WriteBinaryTable(
            game::DefinitionTable::Of(std::make_shared<std::vector<EffectRow>>(std::move(rows))));
        const std::string binary = MessageOf(
            [&] { type.ReadBinaryTable(std::string(bytes.begin(), bytes.end()), "Effects.bytes"); });
        EXPECT_NE(binary.find("Effects.bytes: row 2: "), std::string::npos) << binary;
        EXPECT_NE(binary.find("\"Power\""), std::string::npos) << binary;
    }
}

TEST(DefinitionTableFormsTests, ATableThatReadsConvertsToTheOtherFormAndBack) {
    const game::DefinitionType& type = EffectRows();
    // The numbers lie at the edges of what is still accepted: 3.4028235e38 is the largest float,
    // and 1e-45 rounds to the smallest one above zero.
    const std::string text =
        R"([{"Name":"a","Extra":{"$type":"Tests.BurnEffect","Power":-0.5,"Seconds":3.4028235e38}},)"
        R"({"Name":"b","Extra":{"$type":"Tests.BurnEffect","Power":1e-45}}])";
    // The text is first passed through the writer, because its spelling of numbers and omitted
    // members may differ from the input. What must survive the trip through binary unchanged is
    // this written form.
    const std::string json = type.WriteJsonTable(type.ReadJsonTable(text, "t.json"), 0);
    const std::vector<std::uint8_t> bytes = type.WriteBinaryTable(type.ReadJsonTable(json, "t.json"));
    const game::DefinitionTable back =
        type.ReadBinaryTable(std::string(bytes.begin(), bytes.end()), "t.bytes");
    EXPECT_EQ(type.WriteJsonTable(back, 0), json);
}
