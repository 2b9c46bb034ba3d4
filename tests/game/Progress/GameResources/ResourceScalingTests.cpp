/*
 * Checks the arithmetic of reward scaling at three depths: the static rounding helpers alone,
 * single scalers fed with small tables built in the test, and the module that hands an amount to
 * the service of the running scene. The scaler tests set the progress by starting a wave in
 * LevelPassStatisticModule or by writing to a level holder, then call Scale, which changes the
 * passed double in place. They call the scalers directly, so the service's rounding plays no part
 * in their results.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "game/Data/GameResources/FollowerRewardScaleConfig.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/GameResources/ResourceScalingConfig.h"
#include "game/Data/GameResources/ScaledGameResource.h"
#include "game/Data/OfflineRewardConfig.h"
#include "game/Progress/GameResources/ResourceScaling/FollowerResourceScaler.h"
#include "game/Progress/GameResources/ResourceScaling/ResScalerCoinsByRadar.h"
#include "game/Progress/GameResources/ResourceScaling/ResScalerFollowersByLeaderboard.h"
#include "game/Progress/GameResources/ResourceScaling/ResourceScalingModule.h"
#include "game/Progress/GameResources/ResourceScaling/ResourceScalingService.h"
#include "game/Progress/LevelPassStatistic/ChapterPassModule.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticInstaller.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Progress/Levels/Loading/LoadingConfig.h"
#include "tests/game/Progress/Support/EconomyScope.h"

namespace game {

TEST(ResourceScalingServiceTests, RoundingGoesToTheNearestStepWithHalvesToEven) {
    struct Case {
        double count;
        double rounded;
    };
    // The step grows with the amount so that three leading digits stay: 1 below 1000, 10 from
    // 1000, 100 from 10'000, 1000 from 100'000. 1235 is 123.5 steps and goes to the even 124,
    // giving 1240; 1245 is 124.5 steps and goes to 124 as well.
    const std::vector<Case> cases = {
        {7.7, 8},           {999.5, 1000},          {998.5, 998},          {1234.6, 1230},
        {1235, 1240},       {1245, 1240},           {10'000, 10'000},      {10'050, 10'000},
        {123'456, 123'000}, {1'234'567, 1'230'000}, {1'235'000, 1'240'000}};
    for (const Case& c : cases) {
        double value = c.count;
        ResourceScalingService::RoundValue(value);
        EXPECT_EQ(value, c.rounded) << c.count;
    }
    // Results beyond 64 bits are held at its ends instead of overflowing.
    EXPECT_EQ(ResourceScalingService::ToCount(1e30), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(ResourceScalingService::ToCount(-1e30), std::numeric_limits<std::int64_t>::min());
    // The fraction is cut toward zero; flooring would give -8.
    EXPECT_EQ(ResourceScalingService::ToCount(-7.9), -7);
}

// Five chapters share one level of ten waves, so wave index 30 is the start of the fourth chapter.
// Tests that set progress through OnWaveStart depend on these sizes.
class ResourceScalersTests : public ::testing::Test {
protected:
    ResourceScalersTests() {
        coins = &scope.Records().Add(CoinsResource{});
        followers = &scope.Records().Add(FollowersResources{});
        IdleLevelData level;
        level.Waves.resize(10);
        MainChapterData chapter;
        chapter.LevelData = &scope.Records().Add(std::move(level), "L1");
        main.Chapters = {chapter, chapter, chapter, chapter, chapter};
        loading.MainChapters = &main;
        // Set before Build, so that both configs are registered when the installed modules ask for
        // them.
        scope.Extra = [this](engine::ContainerBuilder& builder) {
            builder.RegisterInstance(loading);
            builder.RegisterInstance(tiers);
        };
        scope.Build({&LevelPassStatisticInstaller::InstallLevelPassStatistic, [](const FeatureRows& rows) {
                         LevelPassStatisticInstaller::InstallLevelPassStatistic(rows.At<ChapterPassModule>());
                     }});
    }

    economy_test::EconomyScope scope;
    const CoinsResource* coins = nullptr;
    const FollowersResources* followers = nullptr;
    MainChaptersConfig main;
    LoadingConfig loading;
    TiersVisualConfig tiers;
};

TEST_F(ResourceScalersTests, RadarCoinsAreHoursOfTheIncomeOfTheReachedRadarLevel) {
    CoinsScaledByRadarResource radar;
    radar.BaseResource = coins;
    OfflineRewardConfig offline;
    // Levels are reached at waves 1, 50 and 120. Wave 60 has reached the second but not the third,
    // so the income is 250 an hour and a count of 2 hours becomes 500 coins.
    offline.WavesPerLevel = {1, 50, 120};
    OfflineRewardCell cell;
    cell.Resource = coins;
    cell.CountPerHour = {100, 250, 400};
    offline.RewardCells = {cell};
    // Built before the wave starts, so the scaler has to read the progress when it scales, not
    // keep what it saw at construction.
    ResScalerCoinsByRadar scaler(radar, scope.Resolve<LevelPassStatisticModule>(), offline);
    scope.Resolve<LevelPassStatisticModule>().OnWaveStart(LevelMode::Main, 59);  // waves count 60

    const GameResourceBase* resource = &radar;
    // The pointer itself is replaced, so the caller goes on with plain coins instead of the radar
    // resource.
    scaler.ChangeResource(resource);
    EXPECT_EQ(resource, coins);
    double count = 2;
    scaler.Scale(count);
    EXPECT_EQ(count, 500);
}

TEST_F(ResourceScalersTests, ChapterFollowersTakeTheLastEntryReachedRoundedDown) {
    FollowersScaledByLeaderboardResource scaled;
    scaled.BaseResource = followers;
    ResourceScalingConfig config;
    // Chapter 4 has reached the entry for 1 but not the one for 5. Its 10.7 is cut to 10 before
    // the multiplication, giving 3 * 10 = 30; cutting the product 32.1 instead would give 32.
    config.FollowersPerChapters = {{1, 10.7f}, {5, 20.2f}};
    ResScalerFollowersByLeaderboard scaler(scaled, scope.Resolve<ChapterPassModule>(), config);
    scope.Resolve<LevelPassStatisticModule>().OnWaveStart(LevelMode::Main, 30);  // chapters 1 to 3 done: on 4
    double count = 3;
    scaler.Scale(count);
    EXPECT_EQ(count, 30);
}

TEST_F(ResourceScalersTests, FollowersAreMultipliedOnlyInHardModeByTheChaptersMultiplierAtLeastOne) {
    IdleLevelDataHolder holder;
    FollowerRewardScaleConfig config;
    // Indexed by chapter. The 0.5 of index 0 is raised to 1, so 10 stays 10; index 1 gives 15;
    // index 12 lies past the end and takes the last entry, giving 30. Main mode ignores the 2.5 at
    // index 3.
    config._multipliers = {0.5f, 1.5f, 2, 2.5f, 3};
    FollowerResourceScaler scaler(holder, config);
    struct Case {
        LevelMode mode;
        std::int32_t chapterIndex;
        double scaled;
    };
    for (const Case& c : std::vector<Case>{{LevelMode::Main, 3, 10},
                                           {LevelMode::Hard, 0, 10},
                                           {LevelMode::Hard, 1, 15},
                                           {LevelMode::Hard, 12, 30}}) {
        // The scaler already exists, so it has to look at the holder on each Scale to see these
        // changes.
        holder.Mode = c.mode;
        holder.ChapterIndex = c.chapterIndex;
        double count = 10;
        scaler.Scale(count);
        EXPECT_EQ(count, c.scaled) << static_cast<int>(c.mode) << " " << c.chapterIndex;
    }
}

TEST(ResourceScalingModuleTests, WithoutAServiceAmountsStayAndAnEndedScenesServiceStopsScalingSafely) {
    ResourceScalingModule module;
    CoinsResource coins;
    std::int64_t count = 1234;
    module.ApplyScaling(&coins, count, true);
    // No service has been initialized yet, so not even rounding happens.
    EXPECT_EQ(count, 1234);

    auto first = std::make_unique<ResourceScalingService>(module, nullptr);
    first->Initialize();
    auto second = std::make_unique<ResourceScalingService>(module, nullptr);
    // Initialize makes a service the current one, so the second takes over while the first still
    // exists.
    second->Initialize();
    // The first scene ending later does not take the second's service away.
    first->Dispose();
    // Freed as well as disposed: a module still pointing at the first service would now call a
    // destroyed object.
    first.reset();
    count = 1234;
    module.ApplyScaling(&coins, count, true);
    EXPECT_EQ(count, 1230) << "the second service rounds";
    second->Dispose();
    second.reset();
    count = 1234;
    module.ApplyScaling(&coins, count, true);
    EXPECT_EQ(count, 1230) << "rounding still applies once the scene's scalers are gone";
}

}  // namespace game
