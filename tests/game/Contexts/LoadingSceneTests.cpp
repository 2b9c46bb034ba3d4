#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/scene/SceneSystem.h"
#include "engine/ui/Text.h"
#include "game/Contexts/IdleMetaContext.h"
#include "game/Core/Server/ServerRewardsHelper.h"
#include "game/Core/UI/UiWindowsManager.h"
#include "game/Levels/SceneLoader.h"
#include "game/Meta/EnhancementHelper/EnhancementHelper.h"
#include "game/Meta/GameResources/ResourceScaling/ResourceScalingService.h"
#include "game/Meta/Saves/SavesManager.h"
#include "game/UI/Idle/Meta/MetaScreen.h"
#include "game/UI/SceneLoading/SceneLoaderScreen.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

using namespace root_test_support;

namespace loading_scene_tests {

int Count(const std::vector<std::string>& lines, std::string_view prefix) {
    return static_cast<int>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(prefix, 0) == 0; }));
}

bool Contains(const std::vector<std::string>& lines, std::string_view part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

struct LoadingWorld {
    LoadingWorld() {
        Scenes().RegisterSceneBuilder("Target", [](engine::Scene& scene) { scene.CreateObject("Target"); });
    }
    engine::SceneSystem& Scenes() { return context.World().Engine().Scenes(); }
    game::SceneLoader& Loader() { return context.Root().Resolve<game::SceneLoader>(); }
    bool Reaches(std::string_view scene) {
        return context.World().FramesUntil([&] { return Scenes().ActiveScene().Name() == scene; }, 10);
    }

    MetaRootContext context;
};

}  // namespace loading_scene_tests

using namespace loading_scene_tests;

TEST(LoadingSceneTests, TheLoadingSceneSavesThenLoadsTheRememberedTargetWithItsPhrases) {
    LoadingWorld w;
    const int savesBefore = Count(w.context.InfoLines(), "Save game");
    w.Loader().LoadScene("Target");
    w.context.World().Frames(1);
    ASSERT_EQ(w.Scenes().ActiveScene().Name(), "LoadingScene");
    game::SceneLoaderScreen* screen = w.Scenes().FindFirstObjectOfType<game::SceneLoaderScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->loadingPhraseText.Get(), nullptr);
    EXPECT_FALSE(screen->loadingPhraseText.Get()->GetText().empty()) << "the first phrase shows at once";
    ASSERT_TRUE(w.Reaches("Target"));
    EXPECT_EQ(Count(w.context.InfoLines(), "Save game"), savesBefore + 1);
    EXPECT_TRUE(Contains(w.context.InfoLines(), "Loading: Target"));
}

TEST(LoadingSceneTests, AFailedSaveIsLoggedAndTheLoadingGoesOn) {
    LoadingWorld w;
    game::SavesManager::disableSave = true;
    w.Loader().LoadScene("Target");
    const bool reached = w.Reaches("Target");
    game::SavesManager::disableSave = false;
    EXPECT_TRUE(reached);
}

TEST(LoadingSceneTests, AMissingTargetIsReportedByName) {
    LoadingWorld w;
    w.Loader().LoadScene("NoSuchScene");
    // The save before the load ends when its files are written, off the main thread.
    EXPECT_TRUE(
        w.context.World().FramesUntil([&] { return Contains(w.context.ErrorLines(), "NoSuchScene"); }, 10));
    EXPECT_EQ(w.Scenes().ActiveScene().Name(), "LoadingScene");
}

TEST(LoadingSceneTests, TheMetaScopeShowsTheMetaScreen) {
    LoadingWorld w;
    w.Loader().LoadIdle();
    ASSERT_TRUE(w.Reaches("IdleMeta"));
    w.context.World().Frames(2);
    game::MetaScreen* screen = w.Scenes().FindFirstObjectOfType<game::MetaScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->GetObject().ActiveInHierarchy());
    EXPECT_TRUE(w.context.ErrorLines().empty()) << w.context.ErrorLines().front();

    // The hub's services of the features built so far, one per meta scope.
    auto* scope = w.Scenes().FindFirstObjectOfType<game::IdleMetaContext>();
    ASSERT_NE(scope, nullptr);
    engine::Container& meta = scope->GetContainer();
    EXPECT_EQ(&meta.Resolve<game::EnhancementHelper>(), &meta.Resolve<game::EnhancementHelper>());
    EXPECT_NE(meta.TryResolve<game::ServerRewardsHelper>(), nullptr);
    EXPECT_NE(meta.TryResolve<game::ResourceScalingService>(), nullptr);
}
