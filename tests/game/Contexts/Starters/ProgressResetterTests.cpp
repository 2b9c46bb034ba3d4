/*
 * Runs ProgressResetter::Start twice, with the tutorial lock closed and then open, and checks the
 * preferences, the tutorial module's completion flag and the save switch afterwards. Each pass
 * builds its own container around a single ten-wave chapter, fills a preferences file in a
 * temporary folder and then runs the starter. Both locks depend on the wave statistics module, so
 * reporting a wave start is what opens them. SavesManager::disableSave is static and outlives a
 * pass, so the test sets it before Start and puts it back at the end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/Preferences.h"
#include "game/Contexts/Starters/ProgressResetter.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Progress/Economy/Locks/LocksInstaller.h"
#include "game/Progress/LevelPassStatistic/ChapterPassModule.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticInstaller.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "game/Progress/Levels/Loading/LoadingConfig.h"
#include "game/Progress/Tutorial/TutorialModule.h"
#include "game/Services/Saves/SavesManager.h"
#include "tests/game/Progress/Support/EconomyScope.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

// Answers step 0 for whatever tutorial it is asked about, so the state under test is what the base
// class keeps: the completion flag and the custom events' gate.
struct NoTutorials final : TutorialModule {
    std::int32_t GetStep(std::int32_t) override { return 0; }
};

TEST(ProgressResetterTests,
     TheTutorialLockDecidesWhetherTheTutorialIsCompleteAndWhetherTheDeviceKeepsItsProgress) {
    for (const bool finished : {false, true}) {
        economy_test::EconomyScope scope;
        IdleLevelData level;
        level.Waves.resize(10);
        MainChapterData chapter;
        chapter.LevelData = &scope.Records().Add(std::move(level), "L1");
        MainChaptersConfig main;
        main.Chapters = {chapter};
        LoadingConfig loading;
        loading.MainChapters = &main;
        TiersVisualConfig tiers;
        NoTutorials tutorial;
        // Starts as the opposite of the expected result, so a Start that left the flag alone would
        // fail: with finished false it begins true and has to end false.
        tutorial.SetIsTutorComplete(!finished);
        scope.Extra = [&](engine::ContainerBuilder& builder) {
            builder.RegisterInstance(loading);
            builder.RegisterInstance(tiers);
            builder.RegisterInstance(tutorial).As<TutorialModule>();
        };
        engine::Container& root = scope.Build({&LevelPassStatisticInstaller::InstallLevelPassStatistic,
                                               [](const FeatureRows& rows) {
                                                   LevelPassStatisticInstaller::InstallLevelPassStatistic(
                                                       rows.At<ChapterPassModule>());
                                               },
                                               &LocksInstaller::InstallLocks});
        AppRoot::TutorData tutorData;
        auto lock = std::make_shared<ByCompletedWavesLock>();
        lock->Wave = 3;
        tutorData.tutorCondition = lock;
        // The lock asks for wave 3 and exactly wave 3 is reported, which is enough to open it. The
        // other pass reports no wave, so its lock stays closed.
        if (finished) scope.Resolve<LevelPassStatisticModule>().OnWaveStart(LevelMode::Main, 3);

        testing_support::TempFolder folder;
        engine::Preferences preferences(folder.Path() / "prefs");
        preferences.SetString("ConsentGiven", "1");
        preferences.SetInt("PrivacyPolicyAccept", 1);
        preferences.SetString("NoSocialServicesChosen", "true");
        preferences.SetString(ITimeProvider::FirstStartTimeKey, "2024-03-06T12:34:56Z");
        SavesManager::disableSave = false;

        auto customEventLock = std::make_shared<ByCompletedWavesLock>();
        // Wave 6 lies above the tutorial's 3, so in the finished pass one lock is open while this
        // one is still closed.
        customEventLock->Wave = 6;
        tutorData.tutorLockForCustomEvent = customEventLock;
        // In the unfinished pass the completion flag is already true here, so this also shows that
        // the flag alone does not open the custom events' gate.
        EXPECT_FALSE(tutorial.IsTutorCompleteForCustomEvent());

        ProgressResetter(root, tutorData, preferences).Start();
        EXPECT_EQ(tutorial.IsTutorComplete(), finished);
        // The custom events' gate is asked each time, so it opens once its own lock does.
        EXPECT_FALSE(tutorial.IsTutorCompleteForCustomEvent());
        scope.Resolve<LevelPassStatisticModule>().OnWaveStart(LevelMode::Main, 6);
        EXPECT_TRUE(tutorial.IsTutorCompleteForCustomEvent());
        EXPECT_EQ(preferences.HasKey("ConsentGiven"), finished);
        // The consent and the sign-in choice outlive the wipe, with their values and kinds.
        EXPECT_EQ(preferences.GetInt("PrivacyPolicyAccept", 0), 1);
        EXPECT_EQ(preferences.GetString("NoSocialServicesChosen"), "true");
        // The pass that wipes the preferences also leaves saving switched off; the other leaves
        // the switch as it was set above.
        EXPECT_EQ(SavesManager::disableSave, !finished);
        EXPECT_EQ(preferences.GetString(ITimeProvider::FirstStartTimeKey), "2024-03-06T12:34:56Z");
        SavesManager::disableSave = false;
    }
}

}  // namespace
}  // namespace game
