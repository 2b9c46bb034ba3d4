/*
 * Takes the permission window through two showings inside a full root context: one closed by the
 * player, one answered with Allow. The attempt is counted when the window is shown, and Allow
 * locks the buttons until the request ends and the window closes itself.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "game/Core/App/Preferences/IPreferencesProvider.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Services/Notifications/Permission/IPushNotificationPermissionChecker.h"
#include "game/Services/Notifications/Permission/MobileNotificationPermissionBase.h"
#include "game/Services/Notifications/UI/GrantNotificationPermissionWindow.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace game {
namespace {

TEST(GrantNotificationPermissionWindowTests, EachShowingCountsLaterClosesAndAllowAsksOnceThenCloses) {
    root_test_support::MetaRootContext context;
    // The root's empty scene is loaded at the next frame; the scene scope's windows go into it.
    context.World().Frames(1);
    std::unique_ptr<engine::Container> scene = context.Root().CreateChild([](engine::ContainerBuilder&) {});
    auto& windows = scene->Resolve<UiWindowsManager>();
    auto& permission = context.Root().Resolve<IPushNotificationPermissionChecker>();
    auto& preferences = context.Root().Resolve<IPreferencesProvider>();
    // Reads the stored value anew on each call, so it shows what was written, not what an object
    // remembers.
    const auto count = [&] {
        return preferences.Read<int>(MobileNotificationPermissionBase::PermissionRequestCount, 0);
    };

    auto& window = windows.Show<GrantNotificationPermissionWindow>();
    EXPECT_EQ(count(), 1);
    window._closeButtons.at(0)->Press();
    EXPECT_FALSE(window.GetObject().ActiveSelf());
    EXPECT_FALSE(permission.HasPermission());

    // The first reference is still used below, so the test relies on the window being kept when
    // closed and shown again.
    windows.Show<GrantNotificationPermissionWindow>();
    EXPECT_EQ(count(), 2) << "the showing counts, whatever the player chooses";
    engine::Button& allow = *window._buttonAllow.Get();
    allow.Press();
    EXPECT_FALSE(allow.Interactable());
    EXPECT_FALSE(window._closeButtons.at(0)->Interactable());
    allow.Press();  // a second request cannot start
    // The request runs over several frames, and the window's closing marks its end.
    ASSERT_TRUE(context.World().FramesUntil([&] { return !window.GetObject().ActiveSelf(); }));
    EXPECT_TRUE(permission.HasPermission());
    EXPECT_EQ(count(), 2);
    // A single line shows that the second press started no request of its own.
    EXPECT_EQ(context.CountInfo("MobileNotificationPermission: Done"), 1);

    // The windows object goes first, while the container that resolved it still exists.
    engine::DestroyImmediate(windows.GetObject());
    scene->Dispose();
}

}  // namespace
}  // namespace game
