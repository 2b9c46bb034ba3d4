/*
 * Checks how the application root is started from its template in the content pack, and what
 * happens when the template is not there. A helper builds a headless world with or without content
 * and loads an empty scene, after which the tests call Init and inspect the current root.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/FrameLoop.h"
#include "engine/di/Container.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "game/Contexts/AppRoot.h"
#include "game/Contexts/Installers/GameTypes.h"
#include "game/Core/App/Meta/States/IStateWrapper.h"
#include "tests/support/BuiltContentPack.h"
#include "tests/support/HeadlessWorld.h"

namespace {

std::unique_ptr<testing_support::HeadlessWorld> WorldWithContent(bool withContent) {
    // The content's documents name the game's types, as the game registers them before it starts.
    game::GameTypes::Register();
    engine::EngineOptions options;
    if (withContent) options.contentFolder = testing_support::BuiltContentPack();
    // Without a content folder the engine still starts and runs scenes, so the later failure comes
    // from Init and not from the world.
    auto world = std::make_unique<testing_support::HeadlessWorld>(options);
    world->Engine().Scenes().RegisterSceneBuilder("Empty", [](engine::Scene&) {});
    world->Engine().Scenes().LoadScene("Empty");
    world->Frames(1);
    return world;
}

}  // namespace

TEST(AppRootInitTests, InitBuildsTheRootFromItsTemplateUnderItsOwnNameWithTheClockRunningAndTheScreenAwake) {
    // A clock stopped at 0 is set going at 1, while one already running at 0.5 keeps its speed.
    const struct {
        double timeScaleBefore;
        double timeScaleAfter;
    } cases[] = {{0, 1}, {0.5, 0.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timeScaleBefore);
        auto world = WorldWithContent(true);
        world->Loop().SetTimeScale(c.timeScaleBefore);
        engine::Application& application = world->Engine().GetPlatform().GetApplication();
        // Starts from a timeout other than NeverSleep, so the check below proves that Init changed
        // it.
        application.SetSleepTimeout(30);
        // A count left by an earlier root is not carried over.
        game::IStateWrapper::CreatedWrappers = 1000;

        game::AppRoot::Init();
        EXPECT_EQ(world->Loop().Time().timeScale, c.timeScaleAfter);
        game::AppRoot* root = game::AppRoot::Current();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->GetObject().Name(), "AppRoot");
        EXPECT_NE(root->TryGetContainer(), nullptr);
        // Counted afresh: the records the root's start made, and no more.
        EXPECT_EQ(game::IStateWrapper::CreatedWrappers,
                  static_cast<int>(root->GetContainer().ResolveAll<game::IStateWrapper>().size()));
        EXPECT_EQ(application.SleepTimeout(), engine::Application::NeverSleep);

        // The root outlives the scene it was made in.
        world->Engine().Scenes().LoadScene("Empty");
        world->Frames(2);
        EXPECT_EQ(game::AppRoot::Current(), root);
        // The root survives scene changes, so it is destroyed by hand before this world ends and
        // the next case calls Init again.
        engine::DestroyImmediate(root->GetObject());
    }
}

TEST(AppRootInitTests, WithoutTheRootsTemplateInitStopsNamingIt) {
    auto world = WorldWithContent(false);
    try {
        game::AppRoot::Init();
        FAIL() << "no error";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("\"AppRoot\""), std::string::npos) << e.what();
    }
    // A failed start must not leave a half-built root behind as the current one.
    EXPECT_EQ(game::AppRoot::Current(), nullptr);
}
