/*
 * Shows the internet error window for three error types in turn and compares its title, icon and
 * sign-in button with a table, then hands the open window a value outside that table and expects
 * an exception naming it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Exceptions.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/UI/Server/InternetErrorWindow.h"
#include "tests/game/Meta/Mail/MailWorld.h"

namespace {

using namespace game;

TEST(InternetErrorWindowTests, EachErrorTypeHasItsTextsIconAndSignInButtonAndAnotherTypeIsRefused) {
    mail_test_support::MailWorld world;
    UiWindowsManager& windows = world.Meta().Resolve<UiWindowsManager>();
    // Both sign-in types share a title and differ in the icon and in whether the sign-in button is
    // active.
    const struct {
        InternetErrorWindow::ErrorType type;
        const char* title;
        const char* icon;
        bool signIn;
    } cases[] = {
        {InternetErrorWindow::ErrorType::ErrorConnectingToServer, "No connection", "Icon_NoConnection",
         false},
        {InternetErrorWindow::ErrorType::NotLoggedIn, "Not signed in", "Icon_PlatformSignIn", true},
        {InternetErrorWindow::ErrorType::NotLoggedInIos, "Not signed in", "Icon_PlatformSignInAlt", false},
    };
    for (const auto& c : cases) {
        InternetErrorWindow& window =
            windows.Show<InternetErrorWindow, InternetErrorWindow::ShowData>({nullptr, c.type}, true);
        world.Context().World().Frames(1);
        EXPECT_EQ(window._titleText.Get()->GetText(), c.title);
        EXPECT_FALSE(window._descriptionText.Get()->GetText().empty());
        EXPECT_EQ(window._icon.Get()->GetSprite()->name, c.icon);
        EXPECT_EQ(window._signInButton.Get()->GetObject().ActiveSelf(), c.signIn);
        EXPECT_NE(window._supportText.Get()->GetText().find('@'), std::string::npos) << "the support address";
    }
    InternetErrorWindow& window = *windows.Get<InternetErrorWindow>();
    // A call that returns normally reaches ADD_FAILURE, so a silently accepted type fails the
    // test. The cast is what lets 5 through as an error type, and the message must carry that raw
    // number.
    try {
        window.SetParameters({nullptr, static_cast<InternetErrorWindow::ErrorType>(5)});
        ADD_FAILURE() << "no error";
    } catch (const engine::ArgumentOutOfRangeException& e) {
        EXPECT_NE(std::string(e.what()).find("Unexpected error type: 5"), std::string::npos) << e.what();
    }
}

}  // namespace
