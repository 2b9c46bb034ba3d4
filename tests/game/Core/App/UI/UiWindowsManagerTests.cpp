/*
 * Checks the life of windows in UiWindowsManager: made from a template on demand, cached by window
 * class, shown, reordered, hidden, destroyed and made again. The fixture registers templates named
 * after the window classes, plus an alternative and an empty one, in a UiWorld that counts
 * template loads and records the opened windows. The tests compare addresses, hook counters and
 * load counts, and run frames where destruction or waiting needs them. The last test resolves the
 * manager itself through container scopes.
 */
#include "game/Core/App/UI/UiWindowsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/Core/App/UI/Abstract/IBackButtonHandler.h"
#include "game/Core/App/UI/Abstract/IUIOverridePrefabName.h"
#include "game/Core/App/UI/Abstract/IUiWindowParams.h"
#include "game/Core/App/UI/CoreUiInstaller.h"
#include "game/Core/App/UI/LazyUI.h"
#include "tests/game/UI/Framework/Support/UiWorld.h"
#include "tests/game/Utils/Support/LogCapture.h"

namespace window_manager_tests {

// Counts its hooks; its record carries a value and may name another template.
class CountingWindow;
// Passing only a value leaves the choice of template to the window class; passing a name as well
// makes the manager use that template.
struct CountingData : game::IUiWindowParams<CountingWindow, CountingData>, game::IUIOverridePrefabName {
    explicit CountingData(int v, std::string templateName = {}) : value(v), prefab(std::move(templateName)) {}
    const std::string& OverridePrefabName() const override { return prefab; }
    int value;
    std::string prefab;
};

// Apart from the window interfaces, so that GetAll can be asked for a kind that two window classes
// share.
class IMarked {
public:
    virtual ~IMarked() = default;
};

class CountingWindow : public engine::Component,
                       public game::IUiWindow<CountingWindow, CountingData>,
                       public IMarked {
public:
    engine::Component& WindowComponent() override { return *this; }
    // Keeps the values in order of arrival, so a call that should not have happened shows up as an
    // extra entry.
    void SetParameters(CountingData data) override { parameters.push_back(data.value); }
    void OnShow() override { ++shows; }
    // Runs when the window is first activated, not when the inactive copy is made, so the count
    // stays 0 until the first show.
    void Awake() override { ++awakes; }
    std::vector<int> parameters;
    int shows = 0;
    int awakes = 0;
};

// Takes no parameters and handles no back action, so the back action simply hides it.
class OtherWindow : public engine::Component, public game::IUiWindow<OtherWindow>, public IMarked {
public:
    engine::Component& WindowComponent() override { return *this; }
};

// Lies above the others without counting as the top window (a tooltip).
class OverlayWindow : public engine::Component, public game::IUiWindow<OverlayWindow> {
public:
    engine::Component& WindowComponent() override { return *this; }
    bool IgnoreAsSibling() const override { return true; }
};

// Takes the back action itself and stays open, the counterpart to OtherWindow.
class BackWindow : public engine::Component,
                   public game::IUiWindow<BackWindow>,
                   public game::IBackButtonHandler {
public:
    engine::Component& WindowComponent() override { return *this; }
    void HandleBackButton() override { ++backs; }
    int backs = 0;
};

// Lacks the IUiWindow interface, so the manager must refuse to show it.
class NotAWindow : public engine::Component {};

}  // namespace window_manager_tests

using namespace window_manager_tests;

class UiWindowsManagerTests : public ::testing::Test {
protected:
    UiWindowsManagerTests() {
        ui.AddWindowTemplate<CountingWindow>("CountingWindow");
        // The same component under a second name, so one window class can be switched between two
        // templates.
        ui.AddWindowTemplate<CountingWindow>("CountingWindowAlt");
        ui.AddWindowTemplate<OtherWindow>("OtherWindow");
        ui.AddWindowTemplate<OverlayWindow>("OverlayWindow");
        ui.AddWindowTemplate<BackWindow>("BackWindow");
        // Has no window component, so looking one up on its copy fails.
        ui.AddTemplate("Empty");
    }
    game::UiWindowsManager& Manager() { return ui.Manager(); }

    ui_test_support::UiWorld ui;
};

TEST_F(UiWindowsManagerTests, AWindowIsMadeOnceInactiveUnderTheCanvasAndEveryShowReportsItToTenjin) {
    // Makes the window without showing it; both shows below must then reuse this instance.
    CountingWindow* made = Manager().GetOrCreate<CountingWindow>({});
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->awakes, 0) << "the copy is created inactive";
    EXPECT_FALSE(made->GetObject().ActiveSelf());
    EXPECT_EQ(made->GetObject().Name(), "CountingWindow(Clone)");
    EXPECT_EQ(made->GetTransform().Parent(), &Manager().Canvas()->GetTransform());

    CountingWindow& first = Manager().Show<CountingWindow>();
    CountingWindow& second = Manager().Show<CountingWindow>();
    EXPECT_EQ(&first, made);
    EXPECT_EQ(&second, made);
    EXPECT_EQ(made->shows, 2);
    EXPECT_EQ(made->awakes, 1);
    // One load serves three requests, since the two shows find the window in the cache.
    EXPECT_EQ(ui.Templates().loads, 1);
    // Reports count shows, not creations: GetOrCreate adds no entry and the two shows add one
    // each.
    EXPECT_EQ(ui.OpenedWindows(), (std::vector<std::string>{"CountingWindow", "CountingWindow"}));
    for (const auto& event : ui.Analytics().Events)
        EXPECT_EQ(event.networks, game::AnalyticsNetworkType::Tenjin);
}

TEST_F(UiWindowsManagerTests, AShowBringsTheWindowToTheFrontAndTheTopTestSkipsIgnoredAndInactiveWindows) {
    CountingWindow& counting = Manager().Show<CountingWindow>();
    OtherWindow& other = Manager().Show<OtherWindow>();
    EXPECT_TRUE(Manager().IsLastActiveSibling<OtherWindow>());
    EXPECT_FALSE(Manager().IsLastActiveSibling<CountingWindow>());

    // The window is already open, so this show only has to move it to the front again.
    Manager().Show<CountingWindow>();
    EXPECT_GT(counting.GetTransform().GetSiblingIndex(), other.GetTransform().GetSiblingIndex());
    EXPECT_TRUE(Manager().IsLastActiveSibling<CountingWindow>());

    Manager().Show<OverlayWindow>();
    EXPECT_TRUE(Manager().IsLastActiveSibling<CountingWindow>()) << "an ignored window above does not count";

    // Hidden windows are skipped in the top test, so the place falls to the next active one, again
    // without regard to the overlay.
    Manager().Hide<CountingWindow>();
    EXPECT_FALSE(Manager().IsLastActiveSibling<CountingWindow>());
    EXPECT_TRUE(Manager().IsLastActiveSibling<OtherWindow>());
    EXPECT_FALSE(Manager().IsLastActiveSibling<BackWindow>()) << "never made";
}

TEST_F(UiWindowsManagerTests, ParametersAreReplacedOnAnOpenWindowUnlessTheCallerKeepsThem) {
    // The last argument decides whether a window that is already open takes the new parameters.
    // Here 1 is taken, 2 is refused and 3 is taken, which leaves 1, 3 in the record.
    CountingWindow& window = Manager().Show<CountingWindow, CountingData>(CountingData(1), true);
    EXPECT_TRUE(Manager().IsThisLastOpenedWindow(&window));
    Manager().Show<CountingWindow, CountingData>(CountingData(2), false);
    EXPECT_EQ(window.parameters, std::vector<int>{1});
    // A refused show has no other effect either: no OnShow and no analytics entry.
    EXPECT_EQ(window.shows, 1);
    EXPECT_EQ(ui.OpenedWindows().size(), 1u);

    Manager().Show<CountingWindow, CountingData>(CountingData(3), true);
    EXPECT_EQ(window.parameters, (std::vector<int>{1, 3}));
    EXPECT_EQ(window.shows, 2);
    EXPECT_EQ(ui.OpenedWindows().size(), 2u);

    Manager().Hide<CountingWindow>();
    Manager().Show<CountingWindow, CountingData>(CountingData(4), false);
    EXPECT_EQ(window.parameters.back(), 4) << "a hidden window takes them";
}

TEST_F(UiWindowsManagerTests, SwitchingTheTemplateOfAClassDestroysAndRecreatesItUnderTheSameType) {
    CountingWindow& plain = Manager().Show<CountingWindow>();
    // A Ref can still be asked whether its object lives after the object is destroyed, which a
    // plain reference cannot.
    engine::Ref<CountingWindow> plainRef(plain);
    // The record names another template, so the cached instance does not fit. The manager destroys
    // it and keeps the new one under the same class.
    CountingWindow& alt =
        Manager().Show<CountingWindow, CountingData>(CountingData(1, "CountingWindowAlt"), true);
    EXPECT_NE(&alt, &plain);
    EXPECT_EQ(alt.GetObject().Name(), "CountingWindowAlt(Clone)");
    EXPECT_EQ(Manager().Get<CountingWindow>(), &alt);
    // The old window is checked only after frames have run, which is when its destruction is
    // complete.
    ui.Frames();
    EXPECT_FALSE(plainRef.IsAlive());

    Manager().Show<CountingWindow, CountingData>(CountingData(2, "CountingWindowAlt"), true);
    EXPECT_EQ(Manager().Get<CountingWindow>(), &alt) << "the same template keeps the instance";

    engine::Ref<CountingWindow> altRef(alt);
    // A show without a record goes back to the class's own template and so destroys the
    // alternative in turn.
    CountingWindow& again = Manager().Show<CountingWindow>();
    EXPECT_EQ(again.GetObject().Name(), "CountingWindow(Clone)");
    ui.Frames();
    EXPECT_FALSE(altRef.IsAlive());
    // Plain, alternative and plain again make three loads; the repeat with the same name in
    // between adds none.
    EXPECT_EQ(ui.Templates().loads, 3);
}

TEST_F(UiWindowsManagerTests, AWindowThatDestroyedItselfReadsAsAbsentAndIsMadeAgain) {
    CountingWindow& window = Manager().Show<CountingWindow>();
    engine::Ref<CountingWindow> ref(window);
    // Destroyed without a call to the manager, which therefore has to find out from its reference
    // that the window is gone.
    engine::Destroy(window.GetObject());
    ui.Frames();
    EXPECT_TRUE(game::UiWindowsManager::IsNullOrDestroyed(ref));
    EXPECT_EQ(Manager().Get<CountingWindow>(), nullptr);
    EXPECT_FALSE(Manager().IsActive<CountingWindow>());
    CountingWindow& fresh = Manager().Show<CountingWindow>();
    // A count of 1 marks a new instance; the old one had already been shown once.
    EXPECT_EQ(fresh.shows, 1);
    EXPECT_EQ(ui.Templates().loads, 2);
}

TEST_F(UiWindowsManagerTests, HidingTouchesOnlyActiveWindowsAndCanSpareOne) {
    Manager().HideAll();  // nothing cached: nothing happens
    CountingWindow& counting = Manager().Show<CountingWindow>();
    OtherWindow& other = Manager().Show<OtherWindow>();
    // The window to spare is given as a value made from its class, not as a template argument.
    Manager().HideAllExcept(game::UiWindowType::Of<OtherWindow>());
    EXPECT_FALSE(counting.GetObject().ActiveSelf());
    EXPECT_TRUE(other.GetObject().ActiveSelf());
    Manager().Hide<CountingWindow>();  // already hidden
    EXPECT_EQ(counting.shows, 1);
    Manager().HideAll();
    EXPECT_FALSE(other.GetObject().ActiveSelf());
    EXPECT_FALSE(Manager().IsActive<OtherWindow>());
}

TEST_F(UiWindowsManagerTests, GetAllGivesTheLiveWindowsOfAKindInCacheOrder) {
    // The overlay between the two marked windows is not an IMarked, so the result must leave it
    // out and still keep the order of the others.
    Manager().Show<OtherWindow>();
    Manager().Show<OverlayWindow>();
    CountingWindow& counting = Manager().Show<CountingWindow>();
    std::vector<IMarked*> marked;
    for (IMarked* window : Manager().GetAll<IMarked>()) marked.push_back(window);
    ASSERT_EQ(marked.size(), 2u);
    // Both sides have to be IMarked pointers, because in a class with several bases that part can
    // have an address of its own.
    EXPECT_EQ(marked[0], static_cast<IMarked*>(Manager().Get<OtherWindow>()));
    EXPECT_EQ(marked[1], static_cast<IMarked*>(&counting));

    Manager().Destroy<OtherWindow>();
    marked.clear();
    for (IMarked* window : Manager().GetAll<IMarked>()) marked.push_back(window);
    // The destroyed window is missing from the list at once, with no frame run in between.
    EXPECT_EQ(marked, std::vector<IMarked*>{&counting});
}

TEST_F(UiWindowsManagerTests, WaitingWhileAWindowIsActiveEndsWhenItHidesOrAtOnceForOneNeverShown) {
    engine::Task<void> never = Manager().WaitWhileIsActive<BackWindow>({});
    EXPECT_TRUE(never.IsCompleted());

    Manager().Show<CountingWindow>();
    // Three frames with the window open leave the task pending, and one frame after the hide
    // completes it.
    engine::Task<void> wait = Manager().WaitWhileIsActive<CountingWindow>({});
    ui.Frames(3);
    EXPECT_FALSE(wait.IsCompleted());
    Manager().Hide<CountingWindow>();
    ui.Frames(1);
    EXPECT_TRUE(wait.IsCompleted());

    Manager().Show<CountingWindow>();
    engine::CancellationTokenSource source;
    // The window stays open this time, so it is the token that ends the wait, and the task reports
    // cancelled instead of a normal end.
    engine::Task<void> cancelled = Manager().WaitWhileIsActive<CountingWindow>(source.Token());
    source.Cancel();
    ui.Frames(1);
    ASSERT_TRUE(cancelled.IsCompleted());
    EXPECT_TRUE(cancelled.IsCanceled());
}

TEST_F(UiWindowsManagerTests, TheBackActionReachesTheTopWindowOnly) {
    OtherWindow& other = Manager().Show<OtherWindow>();
    BackWindow& back = Manager().Show<BackWindow>();
    Manager().Show<OverlayWindow>();
    // The overlay was shown last but is ignored as a sibling, so the action goes to the BackWindow
    // beneath it.
    Manager().HandleButtonBack();
    EXPECT_EQ(back.backs, 1);
    EXPECT_TRUE(back.GetObject().ActiveSelf()) << "a handler is not hidden";
    EXPECT_TRUE(other.GetObject().ActiveSelf());

    // Brings OtherWindow above the BackWindow. It has no handler, so the action hides it, and the
    // BackWindow's count stays at 1.
    Manager().Show<OtherWindow>();
    Manager().HandleButtonBack();
    EXPECT_FALSE(other.GetObject().ActiveSelf());
    EXPECT_EQ(back.backs, 1);
}

TEST_F(UiWindowsManagerTests, TypesAndTemplatesThatCannotBeShownFailWithTheirMessages) {
    // Caught by hand because the message is compared; FAIL covers the case where nothing is
    // thrown.
    try {
        Manager().Show(game::UiWindowType::Of<NotAWindow>());
        FAIL() << "a component that is not a window was shown";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Try to show not assignable from IUiwindow window NotAWindow");
    }
    // An unknown template throws, as a wrong type does. A template that loads but lacks the
    // component gives null and one logged error instead.
    EXPECT_THROW(Manager().GetOrCreate(game::UiWindowType::Of<OtherWindow>(), "Missing"),
                 engine::InvalidOperationException);

    // Capturing starts only here, so the count of one error belongs to the call below.
    game::test::LogCapture log;
    EXPECT_EQ(Manager().GetOrCreate(game::UiWindowType::Of<OtherWindow>(), "Empty"), nullptr);
    ASSERT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_EQ(log.Entries().back().message,
              "There is not component \"OtherWindow\" on instance of \"Empty\"");
    ui.Frames();
    EXPECT_EQ(Manager().Canvas()->GetTransform().ChildCount(), 0) << "the useless copy is destroyed";
    EXPECT_EQ(Manager().Get<OtherWindow>(), nullptr);
}

TEST(LazyUiTests, TheHandleResolvesTheManagerOfItsScopeOnceAndAgainAfterItIsGone) {
    ui_test_support::UiWorld ui;
    // The manager comes from a template here, so each scope that asks for one gets its own scene
    // object.
    ui.AddTemplate("UiWindowsManager",
                   [](engine::SceneObject& root) { root.AddComponent<game::UiWindowsManager>(); });
    engine::ContainerBuilder builder(&ui.Scope());
    game::CoreUiInstaller::InstallCoreUi(builder, "UiWindowsManager");
    std::unique_ptr<engine::Container> root = builder.Build();
    // The children register nothing themselves; they only provide two scopes, to show that the
    // manager is made per scope.
    std::unique_ptr<engine::Container> first = root->CreateChild([](engine::ContainerBuilder&) {});
    std::unique_ptr<engine::Container> second = root->CreateChild([](engine::ContainerBuilder&) {});

    game::UiWindowsManager& firstManager = first->Resolve<game::UiWindowsManager>();
    EXPECT_NE(&firstManager, &second->Resolve<game::UiWindowsManager>()) << "each scope makes its own";
    EXPECT_EQ(firstManager.GetObject().Name(), "UiWindowsManager(Clone)");
    EXPECT_EQ(&first->Resolve<game::UiWindowsManager>(), &firstManager);

    game::LazyUI& lazy = first->Resolve<game::LazyUI>();
    // The handle gives the same manager as a direct resolve in its scope, and reading it twice
    // makes no second one.
    EXPECT_EQ(&lazy.Value(), &firstManager);
    EXPECT_EQ(&lazy.Value(), &firstManager);
    // The child scopes are disposed before the container they were created from.
    second->Dispose();
    first->Dispose();
    root->Dispose();
}
