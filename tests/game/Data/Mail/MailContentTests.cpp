#include <gtest/gtest.h>

#include <string>

#include "engine/core/Exceptions.h"
#include "game/Data/Mail/MailContent.h"
#include "tests/game/Utils/Support/LogCapture.h"

namespace {

using game::MailContent;
using game::MailPart;

TEST(MailContentTests, TextsFallBackFromTheLanguageToEnglishToNothing) {
    MailContent content;
    ASSERT_TRUE(MailContent::TryParse(
        R"({"MessageHeader":{"en":"Hello","ja":"","ru":"Привет"},"MessageText":{"ru":"Только"},"Author":{"en":"Team"}})",
        content));
    const struct {
        MailPart part;
        const char* language;
        const char* text;
    } cases[] = {
        {MailPart::Header, "ru", "Привет"},
        {MailPart::Header, "ja", "Hello"},  // empty in the language
        {MailPart::Header, "de", "Hello"},  // absent in the language
        {MailPart::Message, "ru", "Только"},
        {MailPart::Message, "de", ""},  // neither the language nor English
        {MailPart::Author, "ja", "Team"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(content.GetTextFor(c.part, c.language), c.text) << static_cast<int>(c.part) << c.language;
    MailContent none;
    EXPECT_EQ(none.GetTextFor(MailPart::Author, "en"), "") << "a part absent from the mail";
    EXPECT_THROW(content.GetTextFor(static_cast<MailPart>(7), "en"), engine::ArgumentOutOfRangeException);
}

TEST(MailContentTests, BackslashesAreDroppedBeforeReadingAndBrokenTextsGiveNoContent) {
    MailContent content;
    // The reader of server texts drops every backslash: an escaped quote reads as a stray quote, which
    // breaks the text; a text without escapes reads.
    ASSERT_TRUE(MailContent::TryParse(R"({"MessageHeader":{"en":"C:\\temp"}})", content));
    EXPECT_EQ(content.GetTextFor(MailPart::Header, "en"), "C:temp");
    game::test::LogCapture log;
    EXPECT_FALSE(MailContent::TryParse(R"({"MessageHeader":{"en":"say \"hi\""}})", content));
    EXPECT_FALSE(content.MessageHeader.has_value());
    EXPECT_FALSE(MailContent::TryParse("not json", content));
    EXPECT_FALSE(MailContent::TryParse("", content));
}

}  // namespace
