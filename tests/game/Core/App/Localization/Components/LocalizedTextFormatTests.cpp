/*
 * Exercises a helper that looks up a format by key, fills in values and writes the result to a
 * rich or a plain text component. The tests use a fake localisation manager and cover the choice
 * of target, the reuse of the manager from an earlier call, and what is logged when a target, a
 * manager or a matching value is absent.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Localization/Components/LocalizedTextFormat.h"
#include "tests/game/Utils/Support/FakeLocalizationManager.h"
#include "tests/game/Utils/Support/LogCapture.h"
#include "tests/support/HeadlessWorld.h"

namespace game {

using TextFormatTexts = std::map<std::string, std::string, std::less<>>;

TEST(LocalizedTextFormatTests, TheFormatGoesToTheRichTextWhenThereIsOneWithTheServiceKeptFromItsFirstUse) {
    testing_support::HeadlessWorld world;
    test::FakeLocalizationManager manager(TextFormatTexts{{"Reward", "{0} coins in {1}"}});
    engine::SceneObject& richObject = engine::SceneObject::Create("Rich");
    engine::SceneObject& plainObject = engine::SceneObject::Create("Plain");
    auto& rich = richObject.AddComponent<engine::Text>();
    auto& plain = plainObject.AddComponent<engine::Text>();

    LocalizedTextFormat format("Reward");
    format.SetPlainText(&plain);
    // This call supplies the manager, and the format keeps it: the later SetText passes values
    // alone and still finds the text.
    format.SetText(&manager, {FormatArg(5), FormatArg("1h")});
    EXPECT_EQ(plain.GetText(), "5 coins in 1h");
    EXPECT_EQ(format.TextObject(), &plainObject);

    // From here on the rich text takes precedence. The plain one is no longer written and keeps "5
    // coins in 1h".
    format.SetRichText(&rich);
    format.SetText({FormatArg(7), FormatArg("2h")});
    EXPECT_EQ(rich.GetText(), "7 coins in 2h");
    EXPECT_EQ(plain.GetText(), "5 coins in 1h");
    // Switches the object of the current target, so the plain text's object stays active.
    format.SetActive(false);
    EXPECT_FALSE(richObject.ActiveSelf());
    EXPECT_TRUE(plainObject.ActiveSelf());
}

TEST(LocalizedTextFormatTests, WithoutATextOrAServiceItSaysSoAndChangesNothing) {
    testing_support::HeadlessWorld world;
    test::FakeLocalizationManager manager(TextFormatTexts{{"Reward", "{0} coins"}});
    test::LogCapture log;
    LocalizedTextFormat noText("Reward");
    noText.SetText(&manager, {FormatArg(1)});
    noText.SetActive(true);
    // The two calls above leave one entry between them, not one each.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].type, engine::LogType::Warning);
    EXPECT_EQ(log.Entries()[0].message, "Text component in LocalizedTextFormat object is null");

    engine::SceneObject& object = engine::SceneObject::Create("Rich");
    auto& text = object.AddComponent<engine::Text>();
    text.SetText("before");
    // A separate format that has never been given a manager, so there is none to fall back on.
    LocalizedTextFormat noService("Reward");
    noService.SetRichText(&text);
    noService.SetText({FormatArg(1)});
    // The capture still holds the earlier warning, so this error is the second entry.
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[1].type, engine::LogType::Error);
    EXPECT_EQ(log.Entries()[1].message, "LocalizationManager is null");
    EXPECT_EQ(text.GetText(), "before");
}

TEST(LocalizedTextFormatTests, ATextThatIsNoFormatForTheValuesIsShownUnformatted) {
    testing_support::HeadlessWorld world;
    test::FakeLocalizationManager manager(TextFormatTexts{{"Reward", "{2} coins"}});
    engine::SceneObject& object = engine::SceneObject::Create("Rich");
    auto& text = object.AddComponent<engine::Text>();
    LocalizedTextFormat format("Reward");
    format.SetRichText(&text);
    test::LogCapture log;
    // There is one value, at index 0, so {2} cannot be filled. The text is shown as it stands,
    // with one warning and no exception.
    EXPECT_NO_THROW(format.SetText(&manager, {FormatArg(1)}));
    EXPECT_EQ(text.GetText(), "{2} coins");
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
}

}  // namespace game
