/*
 * Checks how the game's language reaches the UI's line breaking, first through live change
 * announcements and then through the locale names themselves. The second test feeds each name to a
 * real `LineBreaker`, so a name is judged by the breaks it gives as well as by its spelling.
 */
#include "game/Contexts/UiTextLanguage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/serialization/EnumNames.h"
#include "engine/ui/LineBreaker.h"
#include "engine/ui/UiSystem.h"
#include "tests/game/Utils/Support/FakeLocalizationManager.h"
#include "tests/support/HeadlessWorld.h"

using game::LanguageType;
using game::UiTextLanguage;

TEST(UiTextLanguageTests, EachLanguageChangeGivesTheUiItsLineBreakRulesUntilDisposed) {
    testing_support::HeadlessWorld world;
    engine::UiSystem& ui = world.Engine().Ui();
    game::test::FakeLocalizationManager localization({});
    UiTextLanguage language(localization, ui);
    localization.AnnounceLanguage(LanguageType::th);
    EXPECT_EQ(ui.TextLocale(), "th");
    localization.AnnounceLanguage(LanguageType::zh_tw);
    EXPECT_EQ(ui.TextLocale(), "zh_TW");
    language.Dispose();
    localization.AnnounceLanguage(LanguageType::ja);
    // The last locale stays in place after disposal: `ja` is announced but `zh_TW` remains, and no
    // subscriber is left behind.
    EXPECT_EQ(ui.TextLocale(), "zh_TW");
    EXPECT_EQ(localization.ChangeSubscribers(), 0u);
}

// ICU names its locales with the territory in capitals after an underscore.
TEST(UiTextLanguageTests, EveryLanguageNamesAnIcuLocaleWhoseRulesBreakItsText) {
    const std::vector<std::pair<LanguageType, std::string>> names = {
        {LanguageType::ptBr, "pt_BR"},  {LanguageType::ptPt, "pt_PT"}, {LanguageType::zh_cn, "zh_CN"},
        {LanguageType::zh_tw, "zh_TW"}, {LanguageType::ja, "ja"},      {LanguageType::th, "th"}};
    for (const auto& [language, locale] : names) EXPECT_EQ(UiTextLanguage::LocaleOf(language), locale);
    // Walks the whole enum, so a language added later is covered without touching the table above.
    for (LanguageType language : engine::EnumValues<LanguageType>()) {
        const std::string locale(UiTextLanguage::LocaleOf(language));
        engine::LineBreaker breaker(locale);
        std::vector<std::uint8_t> breaks;
        breaker.FindBreaks(U"one two", breaks);
        // There is one flag per character, set where a new line may begin: index 4 is the 't' of
        // "two", after the space at index 3.
        EXPECT_EQ(breaks, (std::vector<std::uint8_t>{0, 0, 0, 0, 1, 0, 0})) << locale;
    }
    // Thai by its dictionary: between "hello" and the polite particle.
    engine::LineBreaker thai(std::string(UiTextLanguage::LocaleOf(LanguageType::th)));
    // Thai puts no spaces between words. The first word takes six code points, vowel signs
    // included, so the break falls at index 6.
    std::vector<std::uint8_t> breaks;
    thai.FindBreaks(U"สวัสดีครับ", breaks);
    EXPECT_EQ(breaks, (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 1, 0, 0, 0}));
}
