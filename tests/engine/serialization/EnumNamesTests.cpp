#include <gtest/gtest.h>

#include <vector>

#include "engine/serialization/EnumNames.h"

namespace enum_names_tests {

enum class LevelMode { Main = 0, Hard = 7, Event = 3, None = -1 };
ENGINE_ENUM_NAMES(LevelMode, Main, Hard, Event, None)

enum class Single : unsigned char { Only = 200 };
ENGINE_ENUM_NAMES(Single, Only)

enum class PlainEnum { A, B };

struct EnumOwner {
    enum class Nested { Left, Right };
};
ENGINE_ENUM_NAMES(EnumOwner::Nested, Left, Right)

}  // namespace enum_names_tests

using namespace enum_names_tests;

static_assert(engine::HasEnumNames<LevelMode>);
static_assert(!engine::HasEnumNames<PlainEnum>);
static_assert(engine::EnumName(LevelMode::Hard) == "Hard");
static_assert(engine::EnumValues<Single>().size() == 1);
static_assert(engine::EnumName(EnumOwner::Nested::Right) == "Right");

TEST(EnumNamesTests, ValuesAndNamesComeInDeclarationOrder) {
    auto values = engine::EnumValues<LevelMode>();
    EXPECT_EQ(std::vector<LevelMode>(values.begin(), values.end()),
              (std::vector<LevelMode>{LevelMode::Main, LevelMode::Hard, LevelMode::Event, LevelMode::None}));
    auto names = engine::EnumMemberNames<LevelMode>();
    EXPECT_EQ(std::vector<std::string_view>(names.begin(), names.end()),
              (std::vector<std::string_view>{"Main", "Hard", "Event", "None"}));
    // The same storage every time: callers may keep the spans.
    EXPECT_EQ(engine::EnumValues<LevelMode>().data(), values.data());
}

TEST(EnumNamesTests, TextIsTheNameOrTheNumberOfAnUndeclaredValue) {
    EXPECT_EQ(engine::EnumToString(LevelMode::None), "None");
    EXPECT_EQ(engine::EnumToString(static_cast<LevelMode>(12)), "12");
    EXPECT_EQ(engine::EnumToString(Single::Only), "Only");
    EXPECT_EQ(engine::EnumToString(static_cast<Single>(255)), "255");
    EXPECT_EQ(engine::EnumName(static_cast<LevelMode>(12)), "");
    EXPECT_TRUE(engine::IsEnumDefined(LevelMode::Event));
    EXPECT_FALSE(engine::IsEnumDefined(static_cast<LevelMode>(1)));
}

TEST(EnumNamesTests, ParsingTakesNamesExactlyOrIgnoringCaseAndNumbers) {
    struct Case {
        std::string_view text;
        bool ignoreCase;
        std::optional<LevelMode> expected;
    };
    const Case cases[] = {
        {"Hard", false, LevelMode::Hard}, {"hard", false, std::nullopt},
        {"hArD", true, LevelMode::Hard},  {"  Event ", false, LevelMode::Event},
        {"7", false, LevelMode::Hard},    {"-1", false, LevelMode::None},
        {"+3", false, LevelMode::Event},  {"42", false, static_cast<LevelMode>(42)},
        {"", false, std::nullopt},        {"Hard2", true, std::nullopt},
        {"1.5", false, std::nullopt},     {"99999999999", false, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::TryParseEnum<LevelMode>(c.text, c.ignoreCase), c.expected) << c.text;
    EXPECT_EQ(engine::TryParseEnum<Single>("-1"), std::nullopt);
    EXPECT_EQ(engine::ParseEnum<LevelMode>("main", true), LevelMode::Main);
    try {
        engine::ParseEnum<LevelMode>("Easy");
        ADD_FAILURE();
    } catch (const engine::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "Requested value 'Easy' was not found.");
    }
}
