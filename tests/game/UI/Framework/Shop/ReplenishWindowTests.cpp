/*
 * Opens replenish windows through a meta root context and checks which window class a resource
 * leads to, which close callbacks run, and when an awaited opening finishes. The fixture gives
 * each test its own child scope, whose window manager every opening goes through. Tests open a
 * window for a resource looked up by id, then close it with a simulated tap, which first runs a
 * frame so that the buttons are bound.
 */
#include "game/UI/Framework/Shop/ReplenishWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "engine/core/Exceptions.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace {

using namespace game;

class ReplenishWindowTests : public ::testing::Test {
protected:
    ReplenishWindowTests() {
        context.World().Frames(1);
        scene = context.Root().CreateChild([](engine::ContainerBuilder&) {});
    }
    ~ReplenishWindowTests() override {
        // The window manager is resolved from the scene scope, so its object has to be destroyed
        // before that scope is disposed.
        engine::DestroyImmediate(Windows().GetObject());
        scene->Dispose();
    }

    // The scene's window manager.
    UiWindowsManager& Windows() { return scene->Resolve<UiWindowsManager>(); }
    const GameResourceBase& Resource(std::string_view id) {
        return context.Root().Resolve<IDefinitionsProvider>().Get<GameResourceBase>(id);
    }
    // A tap once the window has started (its buttons are bound then).
    void TapClose(ReplenishWindow& window) {
        context.World().Frames(1);
        // A failed ASSERT leaves this helper but not the calling test, so the test goes on with
        // the window still open.
        ASSERT_FALSE(window._closeButtons.empty());
        window._closeButtons.front()->OnClick().Invoke();
    }

    root_test_support::MetaRootContext context;
    // Declared after context, so it is destroyed first and the child scope does not outlive its
    // root.
    std::unique_ptr<engine::Container> scene;
};

TEST_F(ReplenishWindowTests, EachResourceClassOpensItsOwnShippedWindowAndOthersOpenNone) {
    struct Case {
        std::string_view resource;
        std::type_index window;
    };
    const Case cases[] = {
        {"Crystals_Res", typeid(ReplenishGemsWindow)},
        {"TreeProgressionCoins_Res", typeid(ReplenishCPUWindow)},
        {"Prism_Res", typeid(ReplenishPrismaWindow)},
        {"Coins_Res", typeid(ReplenishCoinsWindow)},
        {"ArtifactsRouletteResource", typeid(ReplenishCatTokenWindow)},
    };
    for (const Case& c : cases) {
        ReplenishWindow* window = ReplenishWindow::TryOpenWindow(&Resource(c.resource), Windows());
        ASSERT_NE(window, nullptr) << c.resource;
        EXPECT_EQ(std::type_index(typeid(*window)), c.window) << c.resource;
        EXPECT_TRUE(window->GetObject().ActiveInHierarchy()) << c.resource;
        EXPECT_TRUE(window->IsShown().Value()) << c.resource;
        TapClose(*window);
        EXPECT_FALSE(window->GetObject().ActiveSelf()) << c.resource;
    }
    EXPECT_EQ(ReplenishWindow::TryOpenWindow(&Resource("TicketSkip_Res"), Windows()), nullptr);
    EXPECT_EQ(ReplenishWindow::TryOpenWindow(nullptr, Windows()), nullptr);
    // The gems window closed in the first round can still be fetched, so closing hides a window
    // rather than destroying it.
    EXPECT_EQ(Windows().Get<ReplenishGemsWindow>()->GetObject().ActiveSelf(), false);
}

TEST_F(ReplenishWindowTests, ACloseListenerRunsOnceAndTheCloseActionOfTheShowRuns) {
    int listened = 0;
    int action = 0;
    ReplenishWindow* window = ReplenishWindow::TryOpenWindow(&Resource("Crystals_Res"), Windows());
    ASSERT_NE(window, nullptr);
    window->OnWindowClose.Add([&] { ++listened; });
    TapClose(*window);
    EXPECT_EQ(listened, 1);
    EXPECT_FALSE(window->IsShown().Value());

    // Shown again by an opener with a refresh action: the earlier listener is gone.
    auto& gems = Windows().Show<ReplenishGemsWindow, ReplenishWindowShowData>(
        ReplenishWindowShowData{[&] { ++action; }}, true);
    // The manager hands back the same object on a second show, so window and gems are
    // interchangeable from here.
    EXPECT_EQ(&gems, window);
    TapClose(gems);
    // Still one after two closes: a listener serves one close and has to be added again for the
    // next.
    EXPECT_EQ(listened, 1);
    EXPECT_EQ(action, 1);
    // A show without an action drops the one before.
    ReplenishWindow::TryOpenWindow(&Resource("Crystals_Res"), Windows());
    TapClose(gems);
    EXPECT_EQ(action, 1);
}

TEST_F(ReplenishWindowTests, TheAwaitedOpeningEndsOnlyWhenThePlayerClosesTheWindow) {
    engine::Task<void> opening = ReplenishWindow::TryOpenWindowTask(&Resource("Coins_Res"), Windows());
    context.World().Frames(3);
    EXPECT_FALSE(opening.IsCompleted());
    auto* window = Windows().Get<ReplenishCoinsWindow>();
    ASSERT_NE(window, nullptr);
    TapClose(*window);
    // The waiting task gets two frames after the tap to notice the close; completion within the
    // tap itself is not required.
    context.World().Frames(2);
    EXPECT_TRUE(opening.IsCompleted());

    // Opened again: shown again, and the second wait ends at the second close.
    engine::Task<void> again = ReplenishWindow::TryOpenWindowTask(&Resource("Coins_Res"), Windows());
    context.World().Frames(3);
    EXPECT_TRUE(window->IsShown().Value());
    EXPECT_FALSE(again.IsCompleted());
    TapClose(*window);
    context.World().Frames(2);
    EXPECT_TRUE(again.IsCompleted());

    engine::Task<void> none = ReplenishWindow::TryOpenWindowTask(&Resource("TicketSkip_Res"), Windows());
    context.World().Frames(1);
    ASSERT_TRUE(none.IsCompleted());
    // A resource without a window fails inside the task: the call returns normally and the
    // exception surfaces at GetResult.
    EXPECT_THROW(none.GetResult(), engine::NotImplementedException);
}

}  // namespace
