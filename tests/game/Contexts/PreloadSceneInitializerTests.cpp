#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "game/Contexts/PreloadSceneInitializer.h"
#include "game/Core/Advertisement/AdvertisementProvider.h"
#include "tests/support/HeadlessWorld.h"

namespace preload_tests {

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
            if (type == engine::LogType::Warning) warnings.emplace_back(message);
        });
    // A stopped game clock must not stretch the limit.
    world.Loop().SetTimeScale(0);
    engine::Task<bool> wait = game::PreloadSceneInitializer::WaitForAdProvider(provider, {});
    world.Seconds(4.9);
    EXPECT_FALSE(wait.IsCompleted());
    world.Seconds(0.2);
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_FALSE(wait.GetResult());
    engine::Log::Unsubscribe(id);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("ad provider"), std::string::npos);
}

TEST(PreloadSceneInitializerTests, TheWaitEndsInTheFrameTheProviderReports) {
    testing_support::HeadlessWorld world;
    SilentAdProvider provider;
    engine::Task<bool> wait = game::PreloadSceneInitializer::WaitForAdProvider(provider, {});
    world.Seconds(1);
    EXPECT_FALSE(wait.IsCompleted());
    provider.SetInitialised(true);
    world.Frames(1);
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_TRUE(wait.GetResult());
}
