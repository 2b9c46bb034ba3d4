/*
 * Checks how LocalizationManager picks a text, switches language and reports bad tables, with JSON
 * held in memory. The fixture gives each test new tables, a message bus and a headless engine
 * whose Application carries the development-build flag. Tests make the manager themselves, because
 * its constructor already reads English and some of them must alter the tables first. A lookup
 * tries the current language's table, then English in a release build, and ends as the key behind
 * a '#'. ChangeLanguage loads a table, makes it current and then tells the subscribers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/platform/Platform.h"
#include "engine/serialization/Json.h"
#include "game/Core/App/Events/MessageBus.h"
#include "game/Core/App/Localization/Abstractions/ILocalizableItem.h"
#include "game/Core/App/Localization/LocalizationManager.h"
#include "tests/game/Core/App/Localization/Support/TableResourceProvider.h"
#include "tests/game/Core/App/Support/ErrorMessage.h"
#include "tests/support/HeadlessWorld.h"

namespace game {

using localization_test::TableResourceProvider;

// A development build wraps the '#' marker of a missing key in a red colour tag; a release build
// shows the bare marker.
constexpr const char* kRedHashGreeting = "<color=#FF0000FF>#Greeting</color>";

// The manager is a local of each test, so it is destroyed before the world, tables and bus it was
// given.
class LocalizationManagerTests : public ::testing::Test {
protected:
    LocalizationManagerTests() {
        // Greeting has a different text in each of the three tables, so a looked-up text shows
        // which table answered.
        tables.Set("en", R"({"Greeting": "Hello", "Farewell": "Bye", "OnlyEnglish": "English only",
                             "Empty": "In English", "Blank": "Blank in English", "EnglishBlank": " \t",
                             "Units": "{0} units"})");
        tables.Set("ru", R"({"Greeting": "Привет", "Empty": "", "Blank": "  ", "Units": "{0} штук"})");
        tables.Set("de", R"({"Greeting": "Hallo"})");
        // Tests start as a release build because the fallback to English depends on it; those that
        // need the other case switch the flag on later.
        SetDevelopmentBuild(false);
    }

    // The manager receives this same object, so a flag set later also changes what an existing
    // manager shows.
    engine::Application& Application() { return world.Engine().GetPlatform().GetApplication(); }
    void SetDevelopmentBuild(bool value) { Application().SetDevelopmentBuild(value); }

    testing_support::HeadlessWorld world;
    TableResourceProvider tables;
    GlobalMessageBus bus;
};

TEST_F(LocalizationManagerTests,
       BeforeTheFirstLanguageChangeAReleaseBuildShowsEnglishAndADevelopmentBuildTheRedKey) {
    LocalizationManager manager(tables, bus, Application());
    EXPECT_FALSE(manager.CurrentLanguage().has_value());
    // English was loaded by the constructor, so it can answer although no language is current.
    EXPECT_EQ(manager.Localize("Greeting"), "Hello");
    SetDevelopmentBuild(true);
    EXPECT_EQ(manager.Localize("Greeting"), kRedHashGreeting);
}

TEST_F(LocalizationManagerTests, AKeyTheCurrentTableLacksFallsBackToEnglishOnlyInAReleaseBuild) {
    LocalizationManager manager(tables, bus, Application());
    manager.ChangeLanguage(LanguageType::ru);
    EXPECT_EQ(manager.Localize("Greeting"), "Привет");
    // Russian lacks this key, so English answers; the next key is in neither table and comes back
    // as its marker.
    EXPECT_EQ(manager.Localize("OnlyEnglish"), "English only");
    EXPECT_EQ(manager.Localize("Nowhere"), "#Nowhere");
    EXPECT_EQ(manager.Localize(""), "#");
    SetDevelopmentBuild(true);
    EXPECT_EQ(manager.Localize("Greeting"), "Привет");
    // English does have this text, but a development build skips the fallback so that the missing
    // translation is visible.
    EXPECT_EQ(manager.Localize("OnlyEnglish"), "<color=#FF0000FF>#OnlyEnglish</color>");
    EXPECT_EQ(manager.Localize("Nowhere"), "<color=#FF0000FF>#Nowhere</color>");
}

TEST_F(LocalizationManagerTests, EmptyTextsFallBackWhileWhiteSpaceTextsAreShownButCountAsEmpty) {
    LocalizationManager manager(tables, bus, Application());
    manager.ChangeLanguage(LanguageType::ru);
    EXPECT_EQ(manager.Localize("Empty"), "In English");
    // The check judges the text after the fallback: the Russian entry gives way to "In English",
    // which is not empty.
    EXPECT_FALSE(manager.IsLocalizedTextEmpty("Empty"));
    EXPECT_EQ(manager.Localize("Blank"), "  ");
    // Two spaces are enough to stop the fallback, yet they count as empty here, so this answer and
    // the shown text follow different rules.
    EXPECT_TRUE(manager.IsLocalizedTextEmpty("Blank"));
    // English white space is no fallback.
    EXPECT_EQ(manager.Localize("EnglishBlank"), "#EnglishBlank");
    // What is judged is the marker "#EnglishBlank", which has visible characters.
    EXPECT_FALSE(manager.IsLocalizedTextEmpty("EnglishBlank"));

    struct Case {
        const char* key;
        bool emptyInEnglish;
    };
    // This query looks at the English table even while Russian is current, and a missing key
    // counts as empty just like white space.
    for (const Case& c :
         {Case{"Greeting", false}, Case{"EnglishBlank", true}, Case{"Nowhere", true}, Case{"", true}}) {
        EXPECT_EQ(manager.IsTextEmptyInEnglish(c.key), c.emptyInEnglish) << c.key;
    }
}

TEST_F(LocalizationManagerTests, TryLocalizeFindsOnlyNonEmptyTextsOfTheCurrentTable) {
    LocalizationManager manager(tables, bus, Application());
    // The old content shows that a failed lookup clears the result instead of leaving it alone.
    std::string result = "stale";
    // Unlike Localize, TryLocalize does not turn to English, even in a release build.
    EXPECT_FALSE(manager.TryLocalize("Greeting", result)) << "no language is current yet";
    EXPECT_EQ(result, "");
    manager.ChangeLanguage(LanguageType::ru);
    struct Case {
        const char* key;
        bool found;
        const char* text;
    };
    // "Blank" is found because white space is still a text; "OnlyEnglish" is not, because English
    // is not consulted.
    for (const Case& c : {Case{"Greeting", true, "Привет"}, Case{"Blank", true, "  "},
                          Case{"Empty", false, ""}, Case{"OnlyEnglish", false, ""}, Case{"", false, ""}}) {
        result = "stale";
        EXPECT_EQ(manager.TryLocalize(c.key, result), c.found) << c.key;
        EXPECT_EQ(result, c.text) << c.key;
    }
}

TEST_F(LocalizationManagerTests, EveryChangeIsAnnouncedSynchronouslyInSubscriptionOrderUntilDisposed) {
    LocalizationManager manager(tables, bus, Application());
    // The handlers write here by reference, so it is declared before the subscriptions and
    // outlives them.
    std::vector<std::string> calls;
    auto first = manager.SubscribeChanges(
        MessageHandler<LocalizationChanged>::From([&](const LocalizationChanged& message) {
            // Looking up a text inside the handler proves that the new table is in place before
            // the announcement: it must already give "Hallo".
            calls.push_back("first " + engine::EnumToString(message.language) + " " +
                            manager.Localize("Greeting"));
        }));
    auto second = manager.SubscribeChanges(
        MessageHandler<LocalizationChanged>::From([&](const LocalizationChanged& message) {
            calls.push_back("second " + engine::EnumToString(message.language));
        }));
    manager.ChangeLanguage(LanguageType::de);
    EXPECT_EQ(calls, (std::vector<std::string>{"first de Hallo", "second de"}));
    // There is no shortcut for an unchanged language: two handlers called twice make 4 entries.
    manager.ChangeLanguage(LanguageType::de);
    EXPECT_EQ(calls.size(), 4u) << "the same language again is announced again";
    // From here on only the second handler is called, so the next change adds one entry, 4 + 1 =
    // 5.
    first.Dispose();
    manager.ChangeLanguage(LanguageType::en);
    EXPECT_EQ(calls.back(), "second en");
    EXPECT_EQ(calls.size(), 5u);
    EXPECT_EQ(manager.CurrentLanguage(), LanguageType::en);
}

TEST_F(LocalizationManagerTests, OtherTablesAreReadOnEveryChangeWhileEnglishIsReadOnce) {
    LocalizationManager manager(tables, bus, Application());
    // This one load comes from the constructor; the count must still be 1 at the end, after a
    // change to English.
    EXPECT_EQ(tables.Loads("en"), 1);
    manager.ChangeLanguage(LanguageType::ru);
    manager.ChangeLanguage(LanguageType::en);
    EXPECT_EQ(manager.Localize("Greeting"), "Hello");
    EXPECT_EQ(manager.Localize("Empty"), "In English");
    // Replacing the table between two changes to Russian shows that the second change reads it
    // again and keeps no earlier copy.
    tables.Set("ru", R"({"Greeting": "Здравствуйте"})");
    manager.ChangeLanguage(LanguageType::ru);
    EXPECT_EQ(manager.Localize("Greeting"), "Здравствуйте");
    EXPECT_EQ(tables.Loads("en"), 1);
    EXPECT_EQ(tables.Loads("ru"), 2);
}

TEST_F(LocalizationManagerTests, ALanguageWithoutATableFailsAndChangesNothing) {
    LocalizationManager manager(tables, bus, Application());
    manager.ChangeLanguage(LanguageType::ru);
    int announced = 0;
    auto subscription = manager.SubscribeChanges(
        MessageHandler<LocalizationChanged>::From([&](const LocalizationChanged&) { ++announced; }));
    // The first failure is checked by its message and the second by its exception type; both come
    // from languages the provider does not have.
    EXPECT_EQ(content_test_support::ErrorMessageOf([&] { manager.ChangeLanguage(LanguageType::zh_tw); }),
              "Couldn't find localization table for language 'zh_tw'");
    EXPECT_THROW(manager.ChangeLanguage(LanguageType::ja), engine::FileNotFoundException);
    EXPECT_FALSE(manager.HasLanguage(LanguageType::ja));
    EXPECT_TRUE(manager.HasLanguage(LanguageType::de));
    EXPECT_TRUE(manager.HasLanguage(LanguageType::en));
    // A table that exists but loads as nothing changes nothing either, without an error.
    tables.Set("ko", std::nullopt);
    EXPECT_NO_THROW(manager.ChangeLanguage(LanguageType::ko));
    // Neither the two failures nor the silent one reached the subscriber, so an announcement means
    // that the language really changed.
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(manager.CurrentLanguage(), LanguageType::ru);
    EXPECT_EQ(manager.Localize("Greeting"), "Привет");
}

TEST_F(LocalizationManagerTests, WithoutAnEnglishTableTheServiceCannotBeMade) {
    TableResourceProvider none;
    EXPECT_EQ(
        content_test_support::ErrorMessageOf([&] { LocalizationManager manager(none, bus, Application()); }),
        "Couldn't find localization table for language 'en'");
    // For English a table that loads as nothing is an error too, while ChangeLanguage passes over
    // such a table quietly, because the manager has no fallback without English.
    none.Set("en", std::nullopt);
    EXPECT_THROW(LocalizationManager(none, bus, Application()), engine::FileNotFoundException);
}

TEST_F(LocalizationManagerTests, ATableIsAnObjectOfTextsAndNullIsAnEmptyTable) {
    // A JSON null is accepted as a table without entries, so the change succeeds and Greeting
    // comes from English.
    tables.Set("de", "null");
    LocalizationManager manager(tables, bus, Application());
    manager.ChangeLanguage(LanguageType::de);
    EXPECT_EQ(manager.Localize("Greeting"), "Hello");

    struct Case {
        const char* text;
        const char* error;
    };
    // The cases are a wrong outer type, a wrong type of one value, and a text cut off before its
    // closing brace.
    for (const Case& c :
         {Case{R"(["Hello"])", "expected an object of localisation keys and texts, got an array"},
          Case{R"({"Greeting": 5})", "Greeting: expected a text, got 5"},
          Case{R"({"Greeting": "Hallo")", "not valid JSON"}}) {
        tables.Set("de", c.text);
        const std::string error =
            content_test_support::ErrorMessageOf([&] { manager.ChangeLanguage(LanguageType::de); });
        // The path comes from the asset the provider made, so the message tells which table to
        // mend.
        EXPECT_NE(error.find("Localization/de.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(manager.CurrentLanguage(), LanguageType::de) << "the last good table stays";
    }
}

TEST_F(LocalizationManagerTests, AnItemLooksUpItsTitleAndDescription) {
    struct Item final : ILocalizableItem {
        std::string itemName = "Sword";
        const std::string& name() const override { return itemName; }
    };
    // English is replaced before the manager is made, since it is read just once, in the
    // constructor.
    tables.Set("en", R"({"Sword_title": "Sword", "Sword_desc": "Sharp"})");
    LocalizationManager manager(tables, bus, Application());
    // The keys are the item's name with "_title" and "_desc" added, so "Sword" looks up
    // "Sword_title" and "Sword_desc".
    EXPECT_EQ(manager.Localize(Item{}), (std::pair<std::string, std::string>{"Sword", "Sharp"}));
    Item shield;
    shield.itemName = "Shield";
    EXPECT_EQ(manager.Localize(shield),
              (std::pair<std::string, std::string>{"#Shield_title", "#Shield_desc"}));
}

}  // namespace game
