#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SceneSystem.h"
#include "game/Battle/Run/Loading/IdleLoadingModule.h"
#include "game/UI/MainScreen/NewTierWindow.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace {

using namespace game;

// A campaign run that moved into a chapter of a higher tier: the next hub opens the new tier window from
// its start-up queue after the first pop-ups, and it closes by its button.
TEST(NewTierWindowPopUpTests, TheHubAfterANewTierShowsTheWindowOnceAndItCloses) {
    root_test_support::MetaRootContext context;
    context.Root().Resolve<IdleLoadingModule>().ReachedNewTier = true;
    context.OpenHub();
    const std::string failure = context.PlayScript(
        "wait-visible \"NewTierWindow(Clone)/Panel/Close\" 10\nwait 1.5 seconds\ntap "
        "\"NewTierWindow(Clone)/Panel/Close\"\n"
        "wait 1 seconds",
        "new-tier", 900);
    EXPECT_TRUE(failure.empty()) << failure;
    EXPECT_FALSE(context.Root().Resolve<IdleLoadingModule>().ReachedNewTier);
    EXPECT_EQ(context.World().Engine().Scenes().FindFirstObjectOfType<NewTierWindow>(), nullptr);
}

}  // namespace
