/*
 * Covers the free-standing localisation helpers: building keys from enumeration values, formatting
 * translated text without failing on a bad format, and mapping system languages to the game's own.
 * The key tests go through a fake manager, the formatting test captures the log, and the mapping
 * test walks a table of pairs before trying locale names.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/SystemLanguage.h"
#include "game/Core/App/Localization/LanguageExtensions.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"
#include "tests/game/Utils/Support/FakeLocalizationManager.h"
#include "tests/game/Utils/Support/LogCapture.h"

namespace game::localization_extensions_test {

// The declared order differs from the numeric order, so the test can tell which one the list of
// keys follows.
enum class Weather : std::int32_t { Sunny = 2, Rainy = 0, Windy = 1 };
ENGINE_ENUM_NAMES(Weather, Sunny, Rainy, Windy)

TEST(LocalizationExtensionsTests, AnEnumerationValuesKeyIsItsTypeAndValueNames) {
    EXPECT_EQ(LocalizationExtensions::GetLocalizationKey(Weather::Rainy), "Weather_Rainy");
    // 7 has no named value, so the number itself ends the key. The cast is valid because the
    // enumeration has a fixed underlying type.
    EXPECT_EQ(LocalizationExtensions::GetLocalizationKey(static_cast<Weather>(7)), "Weather_7");
    EXPECT_EQ(LocalizationExtensions::GetLocalizationKey(LanguageType::zh_cn), "LanguageType_zh_cn");
    // Keys come in numeric order: Rainy is 0, Windy 1 and Sunny 2.
    EXPECT_EQ(LocalizationExtensions::GetLocalizationKeys<Weather>(),
              (std::vector<std::string>{"Weather_Rainy", "Weather_Windy", "Weather_Sunny"}));

    test::FakeLocalizationManager manager(
        {{"Weather_Windy", "Windy"}, {"Settings_lang_ptBr", "Português (Brasil)"}});
    EXPECT_EQ(LocalizationExtensions::Localize(Weather::Windy, manager), "Windy");
    EXPECT_EQ(LanguageExtensions::LocalizeLanguageName(LanguageType::ptBr, manager), "Português (Brasil)");
    // The fake has no entry for this key and answers with the key behind a "#", which also reveals
    // the key that was asked for.
    EXPECT_EQ(LanguageExtensions::LocalizeLanguageName(LanguageType::en, manager), "#Settings_lang_en");
}

TEST(LocalizationExtensionsTests, ATextThatIsNoFormatForItsValuesIsShownUnformattedWithOneWarning) {
    const FormatArg one[] = {FormatArg(5)};
    test::LogCapture log;
    EXPECT_EQ(LocalizationExtensions::FormatLocalized("Units", "{0} units", one), "5 units");
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
    // Three ways to be malformed: an index beyond the single value, a brace left open and a
    // closing brace on its own. Each text comes back unchanged and adds one warning.
    for (const char* broken : {"{1} units", "{0 units", "units}"}) {
        EXPECT_EQ(LocalizationExtensions::FormatLocalized("Units", broken, one), broken);
    }
    // Stops the test if the count is wrong, so that reading the first entry below is valid.
    ASSERT_EQ(log.Count(engine::LogType::Warning), 3);
    EXPECT_NE(log.Entries()[0].message.find("Units"), std::string::npos);
}

TEST(LocalizationExtensionsTests, TheSystemLanguageMapsToTheGamesLanguagesAndEverythingElseToEnglish) {
    using engine::SystemLanguage;
    struct Case {
        SystemLanguage system;
        LanguageType language;
    };
    // Chinese without a variant counts as simplified, and Portuguese maps to ptPt, not ptBr.
    // Ukrainian and Unknown show the fallback to English.
    for (const Case& c :
         {Case{SystemLanguage::Chinese, LanguageType::zh_cn},
          Case{SystemLanguage::ChineseSimplified, LanguageType::zh_cn},
          Case{SystemLanguage::ChineseTraditional, LanguageType::zh_tw},
          Case{SystemLanguage::Portuguese, LanguageType::ptPt},
          Case{SystemLanguage::Russian, LanguageType::ru}, Case{SystemLanguage::Indonesian, LanguageType::id},
          Case{SystemLanguage::Ukrainian, LanguageType::en}, Case{SystemLanguage::English, LanguageType::en},
          Case{SystemLanguage::Unknown, LanguageType::en}}) {
        // A failure prints the system language's number, as the loop would not otherwise show
        // which row failed.
        EXPECT_EQ(LanguageExtensions::GetLocalizationLanguage(c.system), c.language)
            << static_cast<int>(c.system);
    }
    // On Linux the system language is the process locale's.
    EXPECT_EQ(LanguageExtensions::GetLocalizationLanguage(engine::SystemLanguageFromLocale("pt_BR.UTF-8")),
              LanguageType::ptPt);
    EXPECT_EQ(LanguageExtensions::GetLocalizationLanguage(engine::SystemLanguageFromLocale("zh_TW")),
              LanguageType::zh_tw);
    // "C" names no language, so it ends in the English fallback.
    EXPECT_EQ(LanguageExtensions::GetLocalizationLanguage(engine::SystemLanguageFromLocale("C")),
              LanguageType::en);
}

}  // namespace game::localization_extensions_test
