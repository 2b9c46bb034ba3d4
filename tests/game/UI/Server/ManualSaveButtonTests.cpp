/*
 * Opens the profile window, finds the manual save button inside it, and checks its upload, its
 * text and its enabled state against the world's server. Open must run before Shown or any use of
 * `button`, since it stores the pointer they dereference.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Preferences.h"
#include "game/Core/App/SaveLoad/LastSaveTimeProvider.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Core/VantorServerShared/Services/ServiceContracts.h"
#include "game/Services/Server/ServerManager.h"
#include "game/UI/Framework/Idle/Profile/ProfileWindow.h"
#include "game/UI/Server/ManualSaveButton.h"
#include "tests/game/Meta/Mail/MailWorld.h"

namespace {

using namespace game;

// The manual save button of the profile window, over the stand-in server.
class ManualSaveButtonTests : public ::testing::Test {
protected:
    ManualSaveButton& Open() {
        ProfileWindow& profile = world.Meta().Resolve<UiWindowsManager>().Show<ProfileWindow>();
        world.Context().World().Frames(2);
        button = profile.GetObject().GetComponentInChildren<ManualSaveButton>();
        EXPECT_NE(button, nullptr);
        return *button;
    }
    std::string Shown() { return button->_lastSaveText.Get()->GetText(); }

    mail_test_support::MailWorld world;
    ManualSaveButton* button = nullptr;
};

TEST_F(ManualSaveButtonTests, AClickUploadsNowBehindTheBlockerAndTheTextTellsHowLongAgo) {
    Open();
    EXPECT_TRUE(button->_saveButton.Get()->Interactable());
    // Counted after the window has opened, so uploads made earlier do not matter and the click
    // must add exactly one.
    const std::size_t before = world.server->CallsTo(std::string(ISaveLoadService::SaveCompressed)).size();
    std::string failure;
    ASSERT_TRUE(world.Play(
        "tap ManualSaveButton\nwait-visible BlockerOkButton 15\ntap BlockerOkButton\nwait 2 frames",
        &failure))
        << failure;
    EXPECT_EQ(world.server->CallsTo(std::string(ISaveLoadService::SaveCompressed)).size(), before + 1);
    world.Context().World().Seconds(1.5);
    // A result of 0 from rfind with position 0 means the text starts with the prefix; the time
    // itself is left unchecked.
    EXPECT_EQ(Shown().rfind("Last save: ", 0), 0u) << Shown();
    EXPECT_NE(Shown().find(" ago"), std::string::npos) << Shown();
}

TEST_F(ManualSaveButtonTests, WithoutAServerSaveTheTextIsADashAndAnUnusableServerDisablesIt) {
    // The stored time is removed before the window opens, so the button finds no earlier save to
    // report.
    world.Context().Root().Resolve<engine::Preferences>().DeleteKey(
        std::string(LastSaveTimeProvider::SaveTimeKey));
    Open();
    world.Context().World().Seconds(1.2);
    EXPECT_EQ(Shown(), "-");
    // Changes the server's state while the window is open: the button has to notice within two
    // frames, without being reopened.
    world.Meta().Resolve<ServerManager>().SetInitDone(false);
    world.Context().World().Frames(2);
    EXPECT_FALSE(button->_saveButton.Get()->Interactable());
}

}  // namespace
