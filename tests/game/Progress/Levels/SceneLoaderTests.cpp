#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Progress/Levels/SceneLoader.h"
#include "tests/support/HeadlessWorld.h"

namespace scene_loader_tests {

struct FrameRateReport {
    float fps;
    std::string scene;
};

class FrameRateAnalytics final : public game::IAnalyticsProvider {
public:
    void TrackEvent(std::string_view key, const game::AnalyticsParameters& parameters,
                    game::AnalyticsNetworkType networks) override {
        ASSERT_EQ(key, "FrameRate");
        ASSERT_EQ(networks, game::AnalyticsNetworkType::Tenjin);
        reports.push_back(
            {std::get<float>(*parameters.Find("FPS")), std::get<std::string>(*parameters.Find("Scene"))});
    }
    void SetParam(std::string_view, std::string_view, game::AnalyticsNetworkType) override {}

    std::vector<FrameRateReport> reports;
};

// Scenes built by code, each with one object named after the scene.
// Notes whether the run scope was still there when its object went.
class SceneLoaderRunScopeProbe final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> runScope;
    bool* report = nullptr;
    void OnDestroy() override {
        if (report) *report = runScope.IsAlive();
    }
};

struct LoaderWorld {
    LoaderWorld() {
        for (const char* name : {"LoadingScene", "IdleMeta", "Chapter1", "Chapter2"}) {
            scenes().RegisterSceneBuilder(name, [name](engine::Scene& scene) { scene.CreateObject(name); });
        }
    }
    engine::SceneSystem& scenes() { return world.Engine().Scenes(); }
    std::string Active() { return scenes().ActiveScene().Name(); }

    testing_support::HeadlessWorld world;
    FrameRateAnalytics analytics;
    game::SceneLoader loader{analytics, world.Engine().Scenes(), world.Loop()};
};

}  // namespace scene_loader_tests

using namespace scene_loader_tests;

TEST(SceneLoaderTests, LoadSceneRemembersTheTargetAndLoadsTheLoadingScene) {
    LoaderWorld w;
    EXPECT_FALSE(w.loader.GetSceneToLoad().has_value());
    w.scenes().LoadScene("Chapter1");
    w.world.Frames(2);
    w.loader.LoadScene("Chapter2");
    w.world.Frames(1);
    EXPECT_EQ(w.Active(), "LoadingScene");
    EXPECT_EQ(w.loader.GetSceneToLoad(), "Chapter2");
    ASSERT_EQ(w.analytics.reports.size(), 1u);
    EXPECT_EQ(w.analytics.reports[0].scene, "Chapter1");
}

TEST(SceneLoaderTests, TheFrameRateIsMeasuredFromTheLastSceneLoad) {
    LoaderWorld w;
    w.scenes().LoadScene("Chapter1");
    w.world.Frames(1);
    w.world.Frames(120);
    w.loader.LoadScene("Chapter2");
    w.world.Frames(1);
    w.world.Frames(30);
    w.loader.LoadScene("IdleMeta");
    ASSERT_EQ(w.analytics.reports.size(), 2u);
    // A fixed frame time of 1/60 s: 60 frames a second, counted from each load, not from the start.
    EXPECT_NEAR(w.analytics.reports[0].fps, 60, 0.5);
    EXPECT_NEAR(w.analytics.reports[1].fps, 60, 0.5);
}

TEST(SceneLoaderTests, TheFrameRateIsZeroWhenNoScaledTimePassedSinceTheLoad) {
    LoaderWorld w;
    w.scenes().LoadScene("Chapter1");
    w.world.Frames(1);
    w.loader.LoadScene("Chapter2");  // the same frame's time
    w.world.Loop().SetTimeScale(0);
    w.world.Frames(1);
    w.world.Frames(10);
    w.loader.LoadScene("IdleMeta");  // frames passed, but no scaled time
    ASSERT_EQ(w.analytics.reports.size(), 2u);
    EXPECT_EQ(w.analytics.reports[0].fps, 0);
    EXPECT_EQ(w.analytics.reports[1].fps, 0);
}

TEST(SceneLoaderTests, LoadIdleDisposesTheRunScopeAndRunsTimeAgain) {
    LoaderWorld w;
    w.scenes().LoadScene("Chapter1");
    w.world.Frames(1);
    engine::SceneObject& runScope = w.scenes().ActiveScene().CreateObject("BattleRunScope");
    engine::DontDestroyOnLoad(runScope);
    engine::Ref<engine::SceneObject> handle(runScope);
    // An object of the battle's scene that reads the run scope as it goes.
    engine::SceneObject& battleObject = w.scenes().ActiveScene().CreateObject("Battle");
    auto& probe = battleObject.AddComponent<SceneLoaderRunScopeProbe>();
    probe.runScope = handle;
    w.world.Loop().SetTimeScale(0);
    w.loader.LoadIdle();
    EXPECT_EQ(w.world.Loop().Time().timeScale, 1);
    EXPECT_EQ(w.loader.GetSceneToLoad(), "IdleMeta");
    // The rest of the frame still runs the battle's scene, which may reach the run's services.
    EXPECT_TRUE(handle.IsAlive());
    bool seen = false;
    probe.report = &seen;
    w.world.Frames(1);
    EXPECT_EQ(w.Active(), "LoadingScene");
    // Gone as the loading scene loaded, after the battle's scene.
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_TRUE(seen);
}

TEST(SceneLoaderTests, LoadIdleFromTheMetaSceneOnlyReloadsIt) {
    LoaderWorld w;
    w.scenes().LoadScene("IdleMeta");
    w.world.Frames(1);
    engine::SceneObject& kept = w.scenes().ActiveScene().CreateObject("Kept");
    engine::DontDestroyOnLoad(kept);
    engine::Ref<engine::SceneObject> handle(kept);
    w.loader.LoadIdle();
    w.world.Frames(1);
    EXPECT_TRUE(handle.IsAlive());
    EXPECT_EQ(w.Active(), "LoadingScene");
    EXPECT_EQ(w.loader.GetSceneToLoad(), "IdleMeta");
}
