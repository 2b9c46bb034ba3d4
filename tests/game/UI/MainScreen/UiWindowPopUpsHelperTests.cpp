/*
 * Asks a gate whether a pop-up may open on the home tab's page and whether it may open anywhere,
 * while the tests show windows, switch tabs and set locks. An awaited window or another tab turns
 * only the first answer to false, whereas a blocking window or one of the gate's two locks turns
 * both. The fixture shows the meta screen before it starts the gate, and that order matters
 * because an unstarted gate refuses the home page. Answers packs both replies into a pair, so one
 * comparison covers them.
 */
#include "game/UI/MainScreen/UiWindowPopUpsHelper.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/ui/Button.h"
#include "game/UI/Framework/Abstract/IAwaitableWindow.h"
#include "game/UI/Framework/Idle/Meta/INoWindowsWhileThisActive.h"
#include "game/UI/Framework/Idle/Meta/MetaScreen.h"
#include "tests/game/UI/Framework/Support/UiWorld.h"

namespace {

using game::MetaScreenTabType;
using game::UiWindowShowType;

// A window whose closing a flow awaits, as the reward windows are.
class TestAwaitedWindow : public engine::Component, public game::IAwaitableWindow {
public:
    engine::Component& WindowComponent() override { return *this; }
    engine::ReactiveProperty<bool>& IsShown() override { return shown; }
    // Starts as false and nothing in this class raises it, yet the last test reads true after the
    // window is shown, so showing the window must set it.
    engine::ReactiveProperty<bool> shown{false};
};

// A window that forbids automatic pop-ups while it is shown.
class TestBlockingWindow : public engine::Component, public game::INoWindowsWhileThisActive {
public:
    engine::Component& WindowComponent() override { return *this; }
};

// The meta screen with its five tabs, the home window on the home tab's page, and the gate of its scope.
class UiWindowPopUpsHelperTests : public ::testing::Test {
protected:
    UiWindowPopUpsHelperTests() {
        ui.AddTemplate("MetaScreen", [](engine::SceneObject& root) {
            game::MetaScreen& screen = root.AddComponent<game::MetaScreen>();
            // The order gives the tab indexes: Main comes third, which is why the default index
            // below is 2.
            for (MetaScreenTabType type :
                 {MetaScreenTabType::Shop, MetaScreenTabType::Inventory, MetaScreenTabType::Main,
                  MetaScreenTabType::Modes, MetaScreenTabType::Gym}) {
                const std::string name(engine::EnumName(type));
                game::MetaScreenTab& tab = screen._tabs.emplace_back();
                tab._type = type;
                tab._button =
                    &ui_test_support::UiWorld::Child(root, "Tab" + name).AddComponent<engine::Button>();
                engine::SceneObject& page = ui_test_support::UiWorld::Child(root, "Page" + name);
                tab._controlledHolder = &page;
                // Only the home tab's page carries a HomeWindow, and the last test fetches it from
                // there by tab type.
                if (type == MetaScreenTabType::Main) page.AddComponent<game::HomeWindow>();
            }
            screen._defaultTabIndex = 2;
            // Nested windows opened from the home page are parented here and not to the page.
            screen._tabsRoot = &ui_test_support::UiWorld::Child(root, "TabsRoot").GetTransform();
        });
        ui.AddWindowTemplate<TestAwaitedWindow>("TestAwaitedWindow");
        ui.AddWindowTemplate<TestBlockingWindow>("TestBlockingWindow");
        // Has to come before gate.Start(), so that the gate finds a meta screen when it starts.
        screen = &ui.Manager().Show<game::MetaScreen>();
        gate.Start();
    }
    // (main page, anywhere)
    std::pair<bool, bool> Answers() const {
        return {gate.CanShowPopUps(UiWindowShowType::MainPage),
                gate.CanShowPopUps(UiWindowShowType::Anywhere)};
    }

    ui_test_support::UiWorld ui;
    game::MetaScreen* screen = nullptr;
    // Declared after ui because its initialiser uses ui.Manager(). Members are destroyed in
    // reverse order, so the gate also goes before the manager it refers to.
    game::UiWindowPopUpsHelper gate{ui.Manager()};
};

TEST_F(UiWindowPopUpsHelperTests, TheHomeTabAloneLetsEveryPopUpThrough) {
    EXPECT_TRUE(gate.MainTabActive());
    EXPECT_EQ(Answers(), std::make_pair(true, true));
}

TEST_F(UiWindowPopUpsHelperTests, AnAwaitedWindowShownKeepsOnlyTheHomeTabsPopUpsBack) {
    TestAwaitedWindow& window = ui.Manager().Show<TestAwaitedWindow>();
    EXPECT_EQ(Answers(), std::make_pair(false, true));
    // Only the flag changes here and the window is not hidden through the manager, so the gate
    // must go by IsShown and not by the window's presence.
    window.shown.SetValue(false);
    EXPECT_EQ(Answers(), std::make_pair(true, true));
}

TEST_F(UiWindowPopUpsHelperTests, AnotherTabSelectedKeepsOnlyTheHomeTabsPopUpsBack) {
    screen->SelectTab(MetaScreenTabType::Shop);
    EXPECT_FALSE(gate.MainTabActive());
    EXPECT_EQ(Answers(), std::make_pair(false, true));
    screen->SelectTab(MetaScreenTabType::Main);
    EXPECT_EQ(Answers(), std::make_pair(true, true));
}

TEST_F(UiWindowPopUpsHelperTests, EachLockKeepsEveryPopUpBackUntilItIsLifted) {
    TestBlockingWindow& blocking = ui.Manager().Show<TestBlockingWindow>();
    EXPECT_EQ(Answers(), std::make_pair(false, false));
    ui.Manager().Hide(&blocking);
    EXPECT_EQ(Answers(), std::make_pair(true, true));

    gate.SetTutorialBlockForPopUps(true);
    EXPECT_EQ(Answers(), std::make_pair(false, false));
    gate.SetTutorialBlockForPopUps(false);

    gate.CheatLock(true);
    EXPECT_EQ(Answers(), std::make_pair(false, false));
    gate.CheatLock(false);
    // Also confirms that the tutorial block was lifted, as nothing checked the answers between
    // clearing it and setting the cheat lock.
    EXPECT_EQ(Answers(), std::make_pair(true, true));
}

TEST_F(UiWindowPopUpsHelperTests, WithoutAHomeWindowTheHomeTabsPopUpsNeverPassAndAnUnknownPlaceIsRefused) {
    // A gate that found no meta screen when its scope started.
    game::UiWindowPopUpsHelper outside(ui.Manager());
    // This gate is never started, so it knows no meta screen even though the fixture has one on
    // show. The answer for anywhere does not need one.
    EXPECT_FALSE(outside.CanShowPopUps(UiWindowShowType::MainPage));
    EXPECT_TRUE(outside.CanShowPopUps(UiWindowShowType::Anywhere));
    // The cast forces a value that stands for no known place. The void cast drops the result,
    // since only the exception matters.
    EXPECT_THROW((void)gate.CanShowPopUps(static_cast<UiWindowShowType>(2)),
                 engine::ArgumentOutOfRangeException);
}

TEST_F(UiWindowPopUpsHelperTests, TheHomePagesNestedWindowsLiveInsideTheScreenArea) {
    game::HomeWindow* home = screen->TryGetTabScript<game::HomeWindow>(MetaScreenTabType::Main);
    // An assertion that ends the test, because the pointer is dereferenced next.
    ASSERT_NE(home, nullptr);
    // This scope holds no window manager of its own: the page is given the test's.
    home->Inject(nullptr, nullptr, nullptr, nullptr, &ui.Manager());
    TestAwaitedWindow* window = home->ShowNestedWindow<TestAwaitedWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetTransform().Parent(), screen->TabsRoot());
    EXPECT_TRUE(window->IsShown().Value());
    // A window nested in the home page holds back that page's pop-ups just like one shown by the
    // manager.
    EXPECT_EQ(gate.CanShowPopUps(UiWindowShowType::MainPage), false);
}

}  // namespace
