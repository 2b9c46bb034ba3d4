/*
 * Checks short-lived toasts and an information pop-up as they are shown, reused and closed by the
 * window manager. The fixture registers a builder for each template and a small table of texts; a
 * test shows a window by key, lets time pass in steps and reads the label, opacity and active
 * state. The order of the shows matters, because a later one restarts or reuses the object left by
 * an earlier one unless that was destroyed.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Localization/LocalizationChanged.h"
#include "game/UI/Framework/Idle/PopUps/InfoPopup.h"
#include "game/UI/Framework/Idle/PopUps/PopUpWithParams.h"
#include "tests/game/UI/Framework/Support/UiWorld.h"
#include "tests/game/Utils/Support/LogCapture.h"

using ui_test_support::UiWorld;

class PopUpsTests : public ::testing::Test {
protected:
    // A toast passes a single value, which fills {0}. The Broken text asks for {1}, so it cannot
    // be formatted.
    PopUpsTests()
        : ui({{"ComingSoon", "Coming soon"},
              {"WaveLock", "Unlocks at wave {0}"},
              {"Broken", "Needs {1}"},
              {"Info", "Some info"},
              {"OtherInfo", "Other info"}}) {
        ui.AddTemplate("PopUpWithParams", [](engine::SceneObject& root) {
            auto& toast = root.AddComponent<game::PopUpWithParams>();
            toast._canvasGroup = &root.AddComponent<engine::CanvasGroup>();
            toast._text = &UiWorld::Child(root, "Text").AddComponent<engine::Text>();
        });
        ui.AddTemplate("InfoPopup", [](engine::SceneObject& root) {
            auto& info = root.AddComponent<game::InfoPopup>();
            info._baseInfoText = &UiWorld::Child(root, "Text").AddComponent<engine::Text>();
            info._baseInfoText->SetText("Template text");
            info._close = &UiWorld::Child(root, "Close").AddComponent<engine::Button>();
        });
    }
    // Shows by key and value and returns the manager's toast. While that object exists a second
    // call starts it again, so a reference from an earlier call sees the new text.
    game::PopUpWithParams& Toast(const std::string& key, const std::string& value) {
        return ui.Manager().Show<game::PopUpWithParams, game::PopUpWithParams::ShowData>({key, value}, true);
    }
    static std::string TextOf(game::PopUpWithParams& toast) { return toast._text->GetText(); }

    UiWorld ui;
};

TEST_F(PopUpsTests, AToastFillsItsLocalisedFormatWithTheValue) {
    // A text without a placeholder ignores the value.
    EXPECT_EQ(TextOf(Toast("ComingSoon", "")), "Coming soon");
    EXPECT_EQ(TextOf(Toast("WaveLock", "12")), "Unlocks at wave 12");
}

TEST_F(PopUpsTests, AValueCannotOpenMarkupAndAFormatThatDoesNotFitShowsUnformattedWithOneWarning) {
    game::PopUpWithParams& toast = Toast("WaveLock", "<color=red>7</color>");
    EXPECT_EQ(toast._text->GetText().find("<color"), std::string::npos);
    std::u32string shown = toast._text->Document().text;
    // Zero-width spaces in the shown text keep the tags from being read as markup. They are
    // invisible, so they are taken out before comparing with what a reader sees.
    std::erase(shown, U'\u200B');
    EXPECT_EQ(shown, U"Unlocks at wave <color=red>7</color>") << "the tags show as written";

    // Capture starts after the first toast, so the single warning comes from the Broken one.
    game::test::LogCapture log;
    EXPECT_EQ(TextOf(Toast("Broken", "5")), "Needs {1}");
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
}

TEST_F(PopUpsTests, AToastFadesInHoldsAndFadesOutThenDeactivatesAndARestartKeepsOneEnding) {
    game::PopUpWithParams& toast = Toast("ComingSoon", "");
    engine::CanvasGroup& group = *toast._canvasGroup;
    EXPECT_EQ(group.Alpha(), 0);
    ui.Seconds(0.6);
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    Toast("WaveLock", "3");  // shown again mid-hold: it starts over
    ui.Seconds(0.05);
    EXPECT_LT(group.Alpha(), 1);
    // The restarted toast is now 1.05 seconds old and still active; 0.3 seconds later, at 1.35, it
    // has ended. The first run began 0.6 seconds earlier, so its own end fell due within this wait
    // and must not hide the toast.
    ui.Seconds(1.0);
    EXPECT_TRUE(toast.GetObject().ActiveSelf()) << "the first run's end was dropped";
    ui.Seconds(0.3);
    EXPECT_FALSE(toast.GetObject().ActiveSelf());
    EXPECT_EQ(ui.Manager().Get<game::PopUpWithParams>(), &toast) << "a disabled toast is reused";
}

TEST_F(PopUpsTests, ForceStopEndsTheToastAtOnceAndADestroyingToastIsMadeAgainNextTime) {
    game::PopUpWithParams& toast = Toast("ComingSoon", "");
    ui.Seconds(0.5);
    toast.ForceStop();
    EXPECT_FALSE(toast.GetObject().ActiveSelf());
    // Longer than a whole run, so anything left over from the stopped one would have shown itself
    // by now.
    ui.Seconds(1.5);
    EXPECT_FALSE(toast.GetObject().ActiveSelf());

    // Set on the live object before it is shown again, so this run ends by destroying it instead
    // of switching it off.
    toast._action = game::PopUpTextPanel::CompleteAction::Destroy;
    Toast("ComingSoon", "");
    ui.Seconds(1.4);
    EXPECT_EQ(ui.Manager().Get<game::PopUpWithParams>(), nullptr);
    EXPECT_NE(&Toast("ComingSoon", ""), nullptr);
    // Three shows need two loads: the second reuses the stopped toast, and only the third has to
    // build a new one.
    EXPECT_EQ(ui.Templates().loads, 2);
}

TEST_F(PopUpsTests, AnInfoPopupShowsItsKeysTextFollowsTheLanguageAndOnlyDeactivatesOnClose) {
    game::InfoPopup& info = ui.Manager().Show<game::InfoPopup>();
    // No key has been given yet, so a language change has nothing to look up and must not blank
    // the label.
    info.OnLanguageChanged({});
    EXPECT_EQ(info._baseInfoText->GetText(), "Template text")
        << "without parameters the template's text stays";
    ui.Manager().Show<game::InfoPopup, game::InfoPopup::ShowData>(game::InfoPopup::ShowData("Info"), true);
    EXPECT_EQ(info._baseInfoText->GetText(), "Some info");
    ui.Frames(1);
    info._close->Press();
    EXPECT_FALSE(info.GetObject().ActiveSelf());
    ui.Manager().Show<game::InfoPopup, game::InfoPopup::ShowData>(game::InfoPopup::ShowData("OtherInfo"),
                                                                  true);
    // The same object comes back after closing, now with the text of the new key.
    EXPECT_EQ(&info, ui.Manager().Get<game::InfoPopup>());
    EXPECT_EQ(info._baseInfoText->GetText(), "Other info");
}
