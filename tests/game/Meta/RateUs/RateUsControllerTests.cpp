/*
 * Checks the rules that decide whether the rate-us prompt may appear, using the real module, lock
 * resolver and level statistics over a clock the tests set. ShouldShow weighs the lock, the time
 * since the last showing and whether the player has rated; ShowRateUs also needs the flag that
 * asks for a check on meta load. The fixture builds one ten-wave chapter and locks the prompt
 * behind wave 5, so each test opens that lock before testing another rule.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Meta/RateUs/RateUsConfig.h"
#include "game/Meta/RateUs/RateUsController.h"
#include "game/Meta/RateUs/RateUsInstaller.h"
#include "game/Progress/Economy/Locks/LocksInstaller.h"
#include "game/Progress/Economy/Locks/LocksResolver.h"
#include "game/Progress/LevelPassStatistic/ChapterPassModule.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticInstaller.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "game/Progress/Levels/Loading/LoadingConfig.h"
#include "game/Progress/RateUs/RateUsModule.h"
#include "tests/game/Progress/Support/EconomyScope.h"

namespace game {
namespace {

class RateUsControllerTests : public ::testing::Test {
protected:
    RateUsControllerTests() {
        IdleLevelData level;
        level.Waves.resize(10);
        MainChapterData chapter;
        chapter.LevelData = &scope.Records().Add(std::move(level), "L1");
        main.Chapters = {chapter};
        loading.MainChapters = &main;
        auto lock = std::make_shared<ByCompletedWavesLock>();
        lock->Wave = 5;
        config.Lock = lock;
        // Extra has to be set before Build, as the configs it registers are needed when the
        // installers' services are resolved.
        scope.Extra = [this](engine::ContainerBuilder& builder) {
            builder.RegisterInstance(loading);
            builder.RegisterInstance(tiers);
            builder.RegisterInstance(config);
        };
        scope.Build({&LevelPassStatisticInstaller::InstallLevelPassStatistic,
                     [](const FeatureRows& rows) {
                         LevelPassStatisticInstaller::InstallLevelPassStatistic(rows.At<ChapterPassModule>());
                     },
                     &LocksInstaller::InstallLocks, &RateUsInstaller::InstallRateUs});
        module = &scope.Resolve<RateUsModule>();
        controller = std::make_unique<RateUsController>(config, scope.Resolve<LocksResolver>(), *module,
                                                        scope.Clock());
    }
    // Reports the start of main-mode wave 5, the wave the lock names, so the lock opens through
    // the real statistics and not through a switch.
    void OpenLock() { scope.Resolve<LevelPassStatisticModule>().OnWaveStart(LevelMode::Main, 5); }

    economy_test::EconomyScope scope{{std::string(RateUsState::TypeName)}};
    MainChaptersConfig main;
    LoadingConfig loading;
    TiersVisualConfig tiers;
    RateUsConfig config;
    RateUsModule* module = nullptr;
    std::unique_ptr<RateUsController> controller;
};

TEST_F(RateUsControllerTests, TheFirstTriggerAfterTheLockOpensShowsThePrompt) {
    module->SetShouldCheckOnMetaLoad(true);
    EXPECT_FALSE(controller->ShowRateUs());  // the lock is closed
    OpenLock();
    EXPECT_TRUE(controller->ShowRateUs());
    module->SetShouldCheckOnMetaLoad(false);
    EXPECT_FALSE(controller->ShowRateUs());  // no battle asked for the check
    // Without the flag ShowRateUs refuses, yet ShouldShow still agrees, since it does not look at
    // the flag.
    EXPECT_TRUE(controller->ShouldShow());
}

TEST_F(RateUsControllerTests, ThePromptWaitsStrictlyMoreThanTheIntervalAfterItsLastShowing) {
    OpenLock();
    module->RegisterShow();
    const engine::DateTime shown = scope.Clock().Now;
    struct Case {
        engine::TimeSpan since;
        bool shows;
    };
    // At 23 hours and at exactly 24 hours the prompt stays away; one millisecond later it may
    // show. A comparison that accepted equality would fail the middle case.
    for (const Case& c :
         {Case{engine::TimeSpan::FromHours(23), false}, Case{engine::TimeSpan::FromHours(24), false},
          Case{engine::TimeSpan::FromHours(24) + engine::TimeSpan::FromMilliseconds(1), true}}) {
        scope.Clock().Now = shown + c.since;
        EXPECT_EQ(controller->ShouldShow(), c.shows) << c.since.TotalHours();
    }
}

TEST_F(RateUsControllerTests, ARatingOfAnyValueEndsThePromptForGood) {
    OpenLock();
    module->Rate(2);
    EXPECT_TRUE(controller->ShouldShow());  // a rating alone is not the rate button
    module->SetRated();
    // 400 days is far past the 24-hour interval, so the refusal below can come from the rated mark
    // alone.
    scope.Clock().Now = scope.Clock().Now + engine::TimeSpan::FromDays(400);
    EXPECT_FALSE(controller->ShouldShow());
    EXPECT_EQ(module->State().lastRate, 2);
}

TEST_F(RateUsControllerTests, TheCheckFlagIsKeptInMemoryUntilTheRecordsNextChange) {
    // Clears the changed mark first, so that the checks below see the effect of the two calls and
    // nothing left from set-up.
    module->State().AcceptChanges();  // as after a save
    module->SetShouldCheckOnMetaLoad(true);
    EXPECT_FALSE(module->State().IsChanged());
    module->RegisterShow();
    EXPECT_TRUE(module->State().IsChanged());
    EXPECT_EQ(module->LastTimeShowed(), scope.Clock().Now);
}

}  // namespace
}  // namespace game
