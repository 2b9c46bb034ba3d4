/*
 * Fills the saved states of the championship passes, the followers pass and the look-back grants
 * with fixed values and hands each one to ExpectPinned of the shared fixture, so that a change of
 * their saved form shows up here.
 */
#include "game/Meta/BattlePass/ChampionshipPassModuleState.h"
#include "game/Meta/BattlePass/FollowersLeaderboardBattlePassModule.h"
#include "game/Meta/RetroactiveDistribution/RetroactiveDistributionState.h"
#include "tests/game/Core/App/Meta/Support/PinnedRecordsTest.h"

namespace game {

namespace {

using PinnedBattlePassRecordsTests = meta_test_support::PinnedRecordsTest;

TEST_F(PinnedBattlePassRecordsTests, TheChampionshipsAndTheLookBackGrantsKeepTheirSavedForm) {
    MainChampionshipPassModuleState main;
    // A reference to the entry that operator[] creates, so the lines below write into main itself.
    WaveBattlePassControllerData& league = main.Progress[PartTier::Tier1];
    league.progress[1] = {true, true, false, false};
    // An entry with default values is still an entry: level 5 is present in the record, unlike
    // level 4, which is not touched.
    league.progress[5] = {};
    league.isBattlePassPurchased = true;
    league.BuyBattlePassWindowShownCount = 1;
    league.KeyWaveJustPassed = true;
    main.Funds[PartTier::Tier1].ClaimedSteps = {3};
    ExpectPinned(main);

    HardChampionshipPassModuleState hard;
    hard.Progress[PartTier::HardTier2].progress[2] = {true, false, false, false};
    ExpectPinned(hard);

    FollowersLeaderboardBattlePassState followers;
    followers.progress[1] = {true, true, false, false};
    followers.isInitialized = true;
    followers.BpStartCount = 2;
    followers.points = 75;
    followers.BattlePassPurchaseWindowShownCount = 1;
    followers.SeasonPeriod = 3;
    ExpectPinned(followers);

    RetroactiveDistributionState retroactive;
    retroactive.CurrentVersion = 2;
    ExpectPinned(retroactive);
}

}  // namespace
}  // namespace game
