/*
 * Checks how JsonUtils::TrySerializeFromJson fills a visited struct from plain JSON, from JSON
 * wrapped in a JSON string and from JSON with escaped quotes. Success is told by the return value,
 * but the target is judged after a failure too: text that is not JSON resets it to its defaults,
 * while a value of the wrong type leaves what was read before it. A log capture separates the
 * quiet failures from the empty text, which logs one exception.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/Utils/JsonUtils.h"
#include "tests/game/Utils/Support/LogCapture.h"

using game::JsonUtils;
using game::test::LogCapture;

namespace json_utils_tests {

struct MailContent {
    std::string title;
    std::string text;
    // Not zero, so the cases without a tier in their JSON show that the member's own default is
    // kept.
    std::int32_t tier = 1;
    template <class V>
    void Visit(V& v) {
        v("title", title);
        v("text", text);
        v("tier", tier);
    }
};

}  // namespace json_utils_tests

using json_utils_tests::MailContent;

TEST(JsonUtilsTests, TextsReadAsTheyAreWithEscapesInsideValuesKept) {
    struct Case {
        const char* data;
        const char* title;
        const char* text;
        std::int32_t tier;
    };
    const Case cases[] = {
        {R"({"title":"Gift","text":"Enjoy","tier":3})", "Gift", "Enjoy", 3},
        {R"({"title":"Two","text":"line one\nline two"})", "Two", "line one\nline two", 1},
        {R"({"title":"Quote","text":"say \"hi\""})", "Quote", "say \"hi\"", 1},
        {R"({"title":"Path","text":"C:\\games"})", "Path", "C:\\games", 1},
        // JSON sent as a JSON string.
        {R"("{\"title\":\"Wrapped\",\"text\":\"a\\nb\",\"tier\":2}")", "Wrapped", "a\nb", 2},
        // Quotes escaped without the outer quotes: read as the unescaped text.
        {R"({\"title\":\"Escaped\",\"tier\":5})", "Escaped", "", 5},
    };
    LogCapture log;
    for (const Case& c : cases) {
        MailContent content;
        EXPECT_TRUE(JsonUtils::TrySerializeFromJson(c.data, content)) << c.data;
        EXPECT_EQ(content.title, c.title) << c.data;
        EXPECT_EQ(content.text, c.text) << c.data;
        EXPECT_EQ(content.tier, c.tier) << c.data;
    }
    EXPECT_TRUE(log.Entries().empty());
}

TEST(JsonUtilsTests, AMisfitReportsFailureWithWhatWasReadBefore) {
    MailContent content;
    content.title = "stale";
    // The title is replaced, then text meets the number 7 and the read fails, so tier stays at 1
    // although the JSON holds 3.
    EXPECT_FALSE(JsonUtils::TrySerializeFromJson(R"({"title":"Gift","text":7,"tier":3})", content));
    EXPECT_EQ(content.title, "Gift");
    EXPECT_EQ(content.tier, 1);
}

TEST(JsonUtilsTests, TextThatIsNotJsonGivesTheDefaultWithoutALog) {
    LogCapture log;
    for (const char* data :
         {"not json", "{\"title\":", "\"unterminated", R"({\"title\":)", "\"just a text\""}) {
        MailContent content;
        // The leftover value shows that a failed read overwrites the target with defaults instead
        // of leaving it alone.
        content.title = "stale";
        EXPECT_FALSE(JsonUtils::TrySerializeFromJson(data, content)) << data;
        EXPECT_EQ(content.title, "") << data;
        EXPECT_EQ(content.tier, 1) << data;
    }
    EXPECT_TRUE(log.Entries().empty());
}

TEST(JsonUtilsTests, AMissingTextIsOneLoggedExceptionAndTheDefault) {
    LogCapture log;
    MailContent content;
    content.title = "stale";
    EXPECT_FALSE(JsonUtils::TrySerializeFromJson("", content));
    EXPECT_EQ(content.title, "");
    EXPECT_EQ(log.Count(engine::LogType::Exception), 1);
    EXPECT_EQ(log.Entries().size(), 1u);
}
