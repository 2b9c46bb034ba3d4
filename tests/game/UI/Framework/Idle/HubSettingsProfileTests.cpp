/*
 * Drives the settings and profile windows of a full hub through scripted taps, then checks the
 * labels, switches, stored preferences, opened addresses and analytics that those taps leave
 * behind. The fixture opens the hub before the test body runs and resolves the settings and link
 * modules from the same context, so a tap and its check meet in shared state. A script waits for a
 * window to show before it taps inside it, and the window object is looked up only after that
 * script has run. The plain tests between them need no hub: they feed static text helpers with
 * input and compare the returned text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/platform/File.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/Core/App/StandIns/SystemLinks.h"
#include "game/Core/Settings/GameSettingsModule.h"
#include "game/Data/LevelMode.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "game/Progress/PlayerInfo/PlayerInfoModule.h"
#include "game/UI/Framework/Idle/Profile/ProfileWindow.h"
#include "game/UI/Framework/Idle/Settings/LanguagePanel.h"
#include "game/UI/Framework/Idle/Settings/SettingsToggle.h"
#include "game/UI/Framework/Idle/Settings/SettingsWindow.h"
#include "game/UI/Framework/PlayerInfoEdit/PlayerInfoEditPanel.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace {

using namespace game;

// The settings and profile windows of the shipped hub after a first launch, tapped as a player would.
class HubSettingsProfileTests : public ::testing::Test {
protected:
    HubSettingsProfileTests() {
        context.OpenHub();
        settings = &context.Root().Resolve<GameSettingsModule>();
        links = &context.Root().Resolve<SystemLinks>();
    }

    // Runs a tap script and reports both the failure and the script text. The assertion returns
    // only from this method, so the calling test carries on after a failed script and needs its
    // own null check before it uses a window the script should have opened.
    void Play(std::string_view lines) {
        const std::string failure = context.PlayScript(lines, "hub", 600);
        ASSERT_TRUE(failure.empty()) << failure << "\n" << lines;
    }
    template <class T>
    T* Find() {
        return context.World().Engine().Scenes().FindFirstObjectOfType<T>();
    }
    // Reads the whole event file again on each call. A string taken before a tap does not hold the
    // events of that tap, so call this anew after each script whose events matter.
    std::string Analytics() const {
        return engine::File::ReadAllText(context.DataFolder() / "AnalyticsEvents.jsonl");
    }

    // Both pointers below are borrowed from this context's root, so they must not be used once it
    // is gone.
    root_test_support::MetaRootContext context;
    GameSettingsModule* settings = nullptr;
    SystemLinks* links = nullptr;
};

TEST_F(HubSettingsProfileTests, TheSoundSwitchTurnsTheSoundOffAndOnAgainWithItsKnob) {
    // The closing wait lets the knob finish its move, because the anchor checks below read its end
    // position.
    Play(
        "tap TopBar/Settings\nwait-shown \"SettingsWindow(Clone)/Sound\" 5\ntap "
        "\"SettingsWindow(Clone)/Sound\"\n"
        "wait 0.3 seconds");
    SettingsWindow* window = Find<SettingsWindow>();
    ASSERT_NE(window, nullptr);
    SettingsToggle* sound = window->_soundToggle.Get();
    ASSERT_NE(sound, nullptr);
    EXPECT_FALSE(settings->IsSoundOn());
    EXPECT_FALSE(sound->IsActive());
    EXPECT_FALSE(sound->_activeBg.Get()->ActiveSelf());
    // The two states are read from opposite anchors: a minimum x of 0 is the left end for off, and
    // a maximum x of 1, checked further down, is the right end for on.
    EXPECT_FLOAT_EQ(sound->_tumbler.Get()->AnchorMin().x, 0.0f) << "the knob at the left end";
    EXPECT_EQ(sound->_tumblerText.Get()->GetText(), "Off");
    // Looks at the stored preferences instead of the module, so a switch that changed only the
    // value in memory would fail here. The search is on raw JSON text and depends on there being
    // no blank after the colon.
    EXPECT_NE(
        engine::Platform::Current().GetPreferences().GetString("GameSettings").find("\"IsSoundOn\":false"),
        std::string::npos);
    EXPECT_TRUE(settings->IsMusicOn()) << "the other switches are left alone";

    // A second press while the knob still moves starts from the new state and reverses the move.
    Play(
        "tap \"SettingsWindow(Clone)/Sound\"\ntap \"SettingsWindow(Clone)/Sound\"\ntap "
        "\"SettingsWindow(Clone)/Sound\"\n"
        "wait 0.3 seconds");
    // Three presses starting from off give on, off, on. A press lost during the knob's move would
    // leave the switch off.
    EXPECT_TRUE(settings->IsSoundOn());
    EXPECT_FLOAT_EQ(sound->_tumbler.Get()->AnchorMax().x, 1.0f);
    EXPECT_EQ(sound->_tumblerText.Get()->GetText(), "On");
}

TEST_F(HubSettingsProfileTests, TheLanguageListHoldsTheOfferedLanguagesWithTheCurrentOneOn) {
    Play(
        "tap TopBar/Settings\nwait-shown \"SettingsWindow(Clone)/Language\" 5\n"
        "assert-shown \"SettingsWindow(Clone)/Language/Value\"\ntap \"SettingsWindow(Clone)/Language\"\n"
        "wait-shown \"SettingsWindow(Clone)/LanguagePanel/Title\" 2");
    LanguagePanel* panel = Find<LanguagePanel>();
    ASSERT_NE(panel, nullptr);
    // The size is asserted before element 0 is used. The prototype row is not counted here and
    // stays inactive, as checked below.
    ASSERT_EQ(panel->Toggles().size(), 1u);
    EXPECT_EQ(panel->Toggles()[0]->Language(), LanguageType::en);
    EXPECT_TRUE(panel->Toggles()[0]->Toggle()->IsOn());
    EXPECT_EQ(panel->Toggles()[0]->LanguageNameText.Get()->GetText(), "English");
    EXPECT_FALSE(panel->_togglePrototype.Get()->GetObject().ActiveSelf());
    // Closing hides the panel without destroying it, so the pointer found earlier is still used
    // two frames later. No language row was tapped, so the setting must stay English.
    Play("tap \"SettingsWindow(Clone)/LanguagePanel/Close\"\nwait 2 frames");
    EXPECT_FALSE(panel->GetObject().ActiveSelf());
    EXPECT_EQ(settings->Language(), LanguageType::en);
}

TEST_F(HubSettingsProfileTests, SupportAndThePolicyPagesOpenTheConfiguredAddresses) {
    Play(
        "tap TopBar/Settings\nwait-shown \"SettingsWindow(Clone)/Support\" 5\ntap "
        "\"SettingsWindow(Clone)/Support\"\n"
        "tap \"SettingsWindow(Clone)/Privacy\"\ntap \"SettingsWindow(Clone)/Terms\"\nwait 2 frames");
    // The addresses are recorded in tap order: support, privacy, terms. The count is asserted
    // first because the checks below index into the list.
    ASSERT_EQ(links->OpenedUrls().size(), 3u);
    const std::string& mail = links->OpenedUrls()[0];
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // address begins with this text. The rest holds the version and user id, which vary.
    EXPECT_EQ(mail.rfind("mailto:support@example.com?body=Game%20version%3A%20", 0), 0u) << mail;
    // Mail programs show a plus in a mailto body as a plus, not as a blank, so form-style escaping
    // of blanks would garble the message.
    EXPECT_EQ(mail.find('+'), std::string::npos) << mail;
    EXPECT_EQ(links->OpenedUrls()[1], "https://example.com/privacy");
    EXPECT_EQ(links->OpenedUrls()[2], "https://example.com/terms");
    const auto lines = context.InfoLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("System: open mailto:support@example.com") != std::string::npos;
    })) << "a headless run logs the address";
}

TEST(SupportMailTests, SpacesAreEscapedAsPercentTwentyAndAPlusStaysAPlus) {
    struct Case {
        std::string_view id;
        std::string_view body;
    };
    // In the expected text %20 is a blank, %3A a colon and %0A a line break. The run %2042 is
    // therefore a blank followed by the id 42. The last row shows why the id is escaped too: a
    // bare & or = in it would start another field of the address.
    const Case cases[] = {
        {"42", "Game%20version%3A%201.2%0AUser%20ID%3A%2042%0A%0A"},
        {"a b", "Game%20version%3A%201.2%0AUser%20ID%3A%20a%20b%0A%0A"},
        {"a+b", "Game%20version%3A%201.2%0AUser%20ID%3A%20a%2Bb%0A%0A"},
        {"", "Game%20version%3A%201.2%0AUser%20ID%3A%20%0A%0A"},
        {"&body=x", "Game%20version%3A%201.2%0AUser%20ID%3A%20%26body%3Dx%0A%0A"},
    };
    for (const Case& c : cases) EXPECT_EQ(SystemLinks::SupportMailBody("1.2", c.id), c.body) << c.id;
    // Only the body is escaped; the at sign of the recipient stays as it is.
    EXPECT_EQ(SystemLinks::SupportMailUrl("help@x.org", "1.2", "42"),
              "mailto:help@x.org?body=Game%20version%3A%201.2%0AUser%20ID%3A%2042%0A%0A");
}

TEST(PlayerNameFilterTests, KeepsPrintableAsciiButBlankAndTildeAndAtMostElevenCharacters) {
    struct Case {
        std::string_view typed;
        std::string_view kept;
    };
    // Blank and tilde are the two ends of printable ASCII, so what stays is the range 0x21 to
    // 0x7D. Fifteen letters are cut after k, the eleventh, while the row that already has eleven
    // passes whole. The bytes of Cyrillic letters lie outside ASCII, so such a name comes back
    // empty.
    const Case cases[] = {
        {"Ace 77~", "Ace77"},
        {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", ""},  // a name in Cyrillic letters only
        {"abcdefghijklmno", "abcdefghijk"},
        {"abcdefghijk", "abcdefghijk"},
        {"!@#$%^&*()_", "!@#$%^&*()_"},
        {"+|-=\\{}[]:\"", "+|-=\\{}[]:\""},
        {";'<>?,./", ";'<>?,./"},
        {"a\tb\nc", "abc"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(PlayerInfoEditPanel::CleanInput(c.typed), c.kept) << c.typed;
}

// Day and month are padded to two digits and the year is dropped, so 5 March 2025 gives 05.03.
TEST(ProfileCardTests, TheFirstStartShowsDayAndMonth) {
    EXPECT_EQ(
        ProfileWindow::RegistrationDate(engine::DateTime(2025, 3, 5, 10, 0, 0, engine::DateTimeKind::Utc)),
        "05.03");
    // An hour before midnight UTC on the last day of the year: a shift to a zone further east
    // would give 01.01.
    EXPECT_EQ(
        ProfileWindow::RegistrationDate(engine::DateTime(2024, 12, 31, 23, 0, 0, engine::DateTimeKind::Utc)),
        "31.12");
}

TEST_F(HubSettingsProfileTests, TheProfileButtonShowsTheCardAndReportsTheOverview) {
    PlayerInfoModule& player = context.Root().Resolve<PlayerInfoModule>();
    Play("tap TopBar/ProfileButton\nwait-shown \"ProfileWindow(Clone)/Card/Name\" 5");
    ProfileWindow* window = Find<ProfileWindow>();
    ASSERT_NE(window, nullptr);
    // The label holds the escaped name, so comparing it with the raw one would fail for a name
    // that contains markup.
    EXPECT_EQ(window->playerNameText.Get()->GetText(),
              PlayerInfoModule::EscapeForDisplay(player.GetPlayerName()));
    EXPECT_EQ(window->waveText.Get()->GetText(),
              std::to_string(context.Root().Resolve<LevelPassStatisticModule>().WavesCount(LevelMode::Main)));
    // Only the shape is checked here, five characters with the dot at index 2, as in 05.03.
    EXPECT_EQ(window->registrationText.Get()->GetText().size(), 5u);
    EXPECT_EQ(window->registrationText.Get()->GetText()[2], '.');
    EXPECT_EQ(window->gameVersion.Get()->GetText().rfind("v", 0), 0u);
    const std::string events = Analytics();
    EXPECT_NE(events.find("\"open_profile\""), std::string::npos) << events;
    EXPECT_NE(events.find("profile_overview"), std::string::npos) << events;
    EXPECT_NE(events.find("ProfileWindow"), std::string::npos) << "the window's opening";

    // Its settings button leads to the settings window and says so.
    Play("tap \"ProfileWindow(Clone)/SettingsButton\"\nwait-shown \"SettingsWindow(Clone)/Sound\" 3");
    EXPECT_NE(Analytics().find("profile_settings"), std::string::npos);
    // The settings window is closed first, and the profile window is still open to take the next
    // taps.
    Play(
        "tap \"SettingsWindow(Clone)/Close\"\ntap \"ProfileWindow(Clone)/CopyId\"\ntap "
        "\"ProfileWindow(Clone)/Close\"\n"
        "wait 2 frames");
    EXPECT_FALSE(window->GetObject().ActiveSelf());
    EXPECT_EQ(links->ClipboardText(), window->SocialId()) << "the id itself, not the formatted text";
}

TEST_F(HubSettingsProfileTests, ANewNameIsSavedAndABlankOneRestoresThePrevious) {
    PlayerInfoModule& player = context.Root().Resolve<PlayerInfoModule>();
    Play("tap TopBar/ProfileButton\nwait-shown \"ProfileWindow(Clone)/Card/NameEdit\" 5");
    PlayerInfoEditPanel* edit = Find<PlayerInfoEditPanel>();
    ProfileWindow* window = Find<ProfileWindow>();
    ASSERT_NE(edit, nullptr);
    engine::InputField& field = *edit->inputField.Get();
    // A copy of the name as it was before the edits below change it.
    const std::string original = player.GetPlayerName();
    EXPECT_EQ(field.GetText(), original);

    field.SetText("Ace 77~");
    EXPECT_EQ(field.GetText(), "Ace77") << "filtered as typed";
    // The typed text reaches the player module only through this call; setting the field has
    // merely filtered it.
    edit->SaveNewName();
    EXPECT_EQ(player.GetPlayerName(), "Ace77");
    EXPECT_EQ(window->playerNameText.Get()->GetText(), "Ace77") << "the card follows the change";

    field.SetText("\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD");
    EXPECT_EQ(field.GetText(), "");
    // Saving an empty field puts back the last saved name, Ace77, and not the one the test started
    // with.
    edit->SaveNewName();
    EXPECT_EQ(field.GetText(), "Ace77");
    EXPECT_EQ(player.GetPlayerName(), "Ace77");

    // Markup the filter lets through is stored by the module's own rules and never drawn as markup.
    field.SetText("<b>Bo</b>");
    // The typed text has nine characters, under the limit of eleven, and each one passes the
    // filter, so the tags reach the module intact.
    edit->SaveNewName();
    const std::string stored = player.GetPlayerName();
    EXPECT_EQ(window->playerNameText.Get()->GetText(), PlayerInfoModule::EscapeForDisplay(stored));
    EXPECT_EQ(window->playerNameText.Get()->GetText().find("<b>"), std::string::npos);
}

}  // namespace
