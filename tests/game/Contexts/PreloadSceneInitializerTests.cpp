/*
 * Checks the preload scene's start sequence in a headless world whose time the tests advance by
 * frames or seconds. Two tests drive just the wait for the ad provider, once up to its time limit
 * and once up to the provider's report. The third registers a preload scene and a start scene
 * built in code, loads the first, and samples the running game to note when a step is first seen.
 * Its checks then compare those times, so they prove order and minimum gaps and not exact moments.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Image.h"
#include "game/Contexts/AppRoot.h"
#include "game/Contexts/Installers/GameTypes.h"
#include "game/Contexts/PreloadSceneInitializer.h"
#include "game/Services/Advertisement/AdvertisementProvider.h"
#include "game/UI/Framework/SceneLoading/SceneLoaderScreen.h"
#include "tests/support/BuiltContentPack.h"
#include "tests/support/HeadlessWorld.h"

namespace preload_tests {

// An ad provider whose Initialize and Start do nothing, so it does not become initialised by
// itself. A wait on it ends by the time limit, or when a test calls SetInitialised.
class SilentAdProvider final : public game::AdvertisementProvider {
public:
    std::string LastError() const override { return {}; }
    std::string CurrentPlacement() const override { return {}; }
    void Initialize() override {}
    engine::Task<bool> Show() override { co_return false; }
    bool IsPlacementReady() override { return false; }
    void Start() override {}
};

}  // namespace preload_tests

using namespace preload_tests;

TEST(PreloadSceneInitializerTests, TheWaitForTheAdProviderEndsAfterFiveUnscaledSecondsWithAWarning) {
    testing_support::HeadlessWorld world;
    SilentAdProvider provider;
    std::vector<std::string> warnings;
    const auto id =
        engine::Log::Subscribe([&](std::string_view message, std::string_view, engine::LogType type) {
            // Other log types are dropped, so an unrelated info line cannot upset the count of
            // exactly one warning below.
            if (type == engine::LogType::Warning) warnings.emplace_back(message);
        });
    // A stopped game clock must not stretch the limit.
    world.Loop().SetTimeScale(0);
    engine::Task<bool> wait = game::PreloadSceneInitializer::WaitForAdProvider(provider, {});
    // The two steps bracket the limit: at 4.9 seconds the wait must still run, at 5.1 it must be
    // over. Neither check depends on which frame lands exactly on five.
    world.Seconds(4.9);
    EXPECT_FALSE(wait.IsCompleted());
    world.Seconds(0.2);
    ASSERT_TRUE(wait.IsCompleted());
    // False means the limit ended the wait; a provider that reports gives true, as the next test
    // shows.
    EXPECT_FALSE(wait.GetResult());
    engine::Log::Unsubscribe(id);
    // Fatal on purpose, since the next line reads the first element.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("ad provider"), std::string::npos);
}

TEST(PreloadSceneInitializerTests, TheWaitEndsInTheFrameTheProviderReports) {
    testing_support::HeadlessWorld world;
    SilentAdProvider provider;
    engine::Task<bool> wait = game::PreloadSceneInitializer::WaitForAdProvider(provider, {});
    // One second is far inside the five-second limit, so a completion after this point can come
    // only from the provider's report.
    world.Seconds(1);
    EXPECT_FALSE(wait.IsCompleted());
    provider.SetInitialised(true);
    // One frame must be enough: the wait has to notice the report in the next frame, not at some
    // coarser interval.
    world.Frames(1);
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_TRUE(wait.GetResult());
}

// The preload scene of the content's flow, built in code: its loader steps, the root from the shipped
// template, the wait for the ad provider, then the start scene.
TEST(PreloadSceneInitializerTests, TheStepsRunInOrderAndTheStartSceneActivatesLast) {
    // The content's documents name the game's types, as the game registers them before it starts.
    game::GameTypes::Register();
    engine::EngineOptions options;
    options.contentFolder = testing_support::BuiltContentPack();
    testing_support::HeadlessWorld world(options);
    engine::SceneSystem& scenes = world.Engine().Scenes();
    engine::Ref<game::SceneLoaderScreen> screenRef;
    scenes.RegisterSceneBuilder("Preload", [&](engine::Scene& scene) {
        engine::SceneObject& loader = scene.CreateObject("Loader");
        loader.AddRectTransform();
        auto* screen = &loader.AddComponent<game::SceneLoaderScreen>();
        engine::SceneObject& fill = scene.CreateObject("Fill");
        fill.AddRectTransform();
        screen->progressImage = &fill.AddComponent<engine::Image>();
        auto& preload = scene.CreateObject("Preload").AddComponent<game::PreloadSceneInitializer>();
        preload._loaderScreen = screen;
        screenRef = screen;
        // Two loader steps, each a duration in seconds and the fill it ends at: 0.3 is due after
        // 0.5 seconds, 0.6 after another 0.5.
        preload._animationConfig.loaderSettings = {{0.5f, 0.3f}, {0.5f, 0.6f}};
    });
    // The start scene holds one bare object here, so the test ends at its activation and runs
    // nothing of the real start.
    scenes.RegisterSceneBuilder(std::string(game::PreloadSceneInitializer::StartScene),
                                [](engine::Scene& scene) { scene.CreateObject("Start"); });
    scenes.LoadScene("Preload");

    // The game time at which each step was first seen.
    const auto never = -1.0;
    double fill03 = never, fill06 = never, rootBuilt = never, fillFull = never, startActive = never;
    // Keeps the first sighting only: once a time is stored, later frames that still meet the
    // condition leave it alone.
    const auto mark = [&](double& at, bool now) {
        if (at == never && now) at = world.Loop().Time().time;
    };
    const bool started = world.FramesUntil([&] {
        // Without a screen the fill counts as 0, which matches none of the marks below.
        const float fill = screenRef.Get() ? screenRef.Get()->Progress() : 0.0f;
        // An exact comparison holds because the literal is the same as in the loader settings;
        // values passed on the way to it do not count.
        mark(fill03, fill == 0.3f);
        mark(fill06, fill == 0.6f);
        mark(rootBuilt, game::AppRoot::Current() != nullptr);
        // A full bar counts only after 0.6 was seen, so a bar that happened to be full earlier
        // cannot pass for the last step.
        mark(fillFull, fill06 != never && fill == 1.0f);
        mark(startActive, scenes.ActiveScene().Name() == game::PreloadSceneInitializer::StartScene);
        return startActive != never;
    });
    ASSERT_TRUE(started);
    // Frame times add up in steps of a sixtieth: a step's end may land a rounding below its sum.
    constexpr double slack = 1e-6;
    // Thirty frames of a sixtieth should give 0.5 but may sum to slightly less; the slack absorbs
    // that and is far smaller than one frame.
    EXPECT_GE(fill03 + slack, 0.5);
    EXPECT_GE(fill06 + slack, fill03 + 0.5);
    EXPECT_GE(rootBuilt, fill06) << "the root is built after the loader steps";
    EXPECT_NE(fillFull, never);
    EXPECT_GE(fillFull + slack, rootBuilt + 0.25) << "a quarter second, then the ad provider";
    EXPECT_GE(startActive + slack, fillFull + 0.25);
    // Current() is reached without a world, so the root is destroyed here, before the world itself
    // goes at the end of the scope.
    if (game::AppRoot* root = game::AppRoot::Current()) engine::DestroyImmediate(root->GetObject());
}
