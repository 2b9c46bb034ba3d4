/*
 * Shows the pause window from a scene container and checks that the root's pause lasts until the
 * close button is pressed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Progress/Levels/Pause/PauseManager.h"
#include "game/UI/Battle/InGamePause/PauseWindowBase.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace game {
namespace {

TEST(AdPauseWindowContentTests, TheShippedPauseWindowHoldsThePauseUntilContinueIsPressed) {
    root_test_support::MetaRootContext context;
    context.World().Frames(1);
    std::unique_ptr<engine::Container> scene = context.Root().CreateChild([](engine::ContainerBuilder&) {});
    auto& windows = scene->Resolve<UiWindowsManager>();
    auto& pause = context.Root().Resolve<PauseManager>();

    PauseWindowBase& window = windows.Show<PauseWindowBase>();
    // `window` must not be touched once it is destroyed, so this Ref is what tells whether it is
    // still there.
    engine::Ref<PauseWindowBase> alive(&window);
    context.World().Frames(2);
    EXPECT_TRUE(pause.IsPause());
    ASSERT_EQ(window.closeButtons.size(), 1u);
    ASSERT_NE(window.closeButtons[0].Get(), nullptr);

    window.closeButtons[0]->Press();
    context.World().Frames(1);
    EXPECT_FALSE(pause.IsPause());
    EXPECT_FALSE(alive.IsAlive());

    // The manager was resolved from the scene container, so its object is destroyed before that
    // container is disposed.
    engine::DestroyImmediate(windows.GetObject());
    scene->Dispose();
}

}  // namespace
}  // namespace game
