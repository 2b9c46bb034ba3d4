/*
 * Drives the quality upgrade and the token bank with a clock that the tests set by hand, and
 * finally pins the saved form of the whole artifacts state. Time passes in two steps: a test moves
 * the clock, then a Tick lets the module notice it. Wallet, clock and state live in the world, so
 * tests can prepare a stored state before they first ask for the module.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "game/Data/GameResources/Grade.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "tests/game/Core/App/Meta/Support/PinnedRecordsTest.h"
#include "tests/game/Progress/Artifacts/ArtifactsWorld.h"

namespace {

using artifacts_test::ArtifactsWorld;
using engine::TimeSpan;

struct ArtifactsQualityTests : ::testing::Test {
    ArtifactsWorld a;
    void Give(const char* id, std::int64_t count) {
        a.world.Wallet().Add(id, count, game::Grade::Common, "test");
    }
};

TEST_F(ArtifactsQualityTests, AnUpgradeCostsEssenceAtOnceAndEndsOnTheGameClockEvenWhileClosed) {
    auto& quality = a.Module().QualitySettings();
    EXPECT_FALSE(quality.CanUpgrade()) << "level 2 needs 100 essence";
    // 150 is more than the price of 100, so the 50 left over shows that the price was taken when
    // the upgrade started and not when it ended.
    Give(ArtifactsWorld::Essence, 150);
    ASSERT_TRUE(quality.StartUpgrade());
    EXPECT_EQ(a.world.Wallet().Count(ArtifactsWorld::Essence), 50);
    EXPECT_TRUE(quality.IsUpgrading());
    EXPECT_EQ(quality.UpgradeTimeLeft(), TimeSpan::FromSeconds(600));
    std::vector<std::int32_t> published;
    auto subscription = a.qualityUpgraded.Subscribe(
        [&](const game::ArtifactsQualityUpgradedEvent& e) { published.push_back(e.Lvl); });
    // A tick before the 600 seconds are over must leave the level alone.
    quality.Tick();
    EXPECT_EQ(quality.CurrentLvl(), 1);
    // Five hours is many times the upgrade's length, yet a single tick yields one level and one
    // event; surplus time does not start another upgrade.
    a.clock.Now += TimeSpan::FromHours(5);  // the game was closed meanwhile
    // The tick goes through the module this time, which shows that it passes ticks on to the
    // quality part.
    a.Module().Tick();
    EXPECT_EQ(quality.CurrentLvl(), 2);
    EXPECT_EQ(published, std::vector<std::int32_t>{2});
    EXPECT_FALSE(quality.IsUpgrading());
    EXPECT_TRUE(quality.ShouldShowUpgradePoi());
    EXPECT_EQ(a.analytics.Events.back().At("LevelType"), "quality_lvl");
    EXPECT_EQ(a.analytics.Events.back().At("QualityLevel"), "2") << "the level being reached";
}

TEST_F(ArtifactsQualityTests, SandsShortenTheUpgradeAndTooManyFinishItAtTheNextTick) {
    auto& quality = a.Module().QualitySettings();
    Give(ArtifactsWorld::Essence, 100);
    Give(ArtifactsWorld::Sands, 20);
    ASSERT_TRUE(quality.StartUpgrade());
    EXPECT_EQ(quality.SandsToFinish(), 10) << "600 s at 60 s a sand";
    // Each sand removes 60 seconds: 600 - 3 x 60 = 420.
    quality.SpeedUp(3);
    EXPECT_EQ(quality.UpgradeTimeLeft(), TimeSpan::FromSeconds(420));
    // 17 sands remain, so a request for 50 is refused whole and not cut down to what is held.
    quality.SpeedUp(50);  // more than held: nothing changes
    EXPECT_EQ(quality.UpgradeTimeLeft(), TimeSpan::FromSeconds(420));
    quality.SpeedUp(17);
    // 17 sands remove 1020 seconds from 420 and leave -600. The time left may be negative until
    // the next tick, so code that displays it has to allow for that.
    EXPECT_LT(quality.UpgradeTimeLeft().Ticks(), 0);
    quality.Tick();
    EXPECT_EQ(quality.CurrentLvl(), 2);
    // The count of skips belongs to one upgrade and starts again from zero when that upgrade
    // completes.
    EXPECT_EQ(a.state.QualityState.TimeSkipUsedCount, 0);
}

TEST_F(ArtifactsQualityTests, AtTheTopLevelNextIsCurrentAndNothingCanStart) {
    a.state.QualityState.CurrentLevel = 3;
    auto& quality = a.Module().QualitySettings();
    // Essence is plentiful, so the refusals below come from the top level and not from the price.
    Give(ArtifactsWorld::Essence, 10000);
    EXPECT_TRUE(quality.IsMaxedOut());
    // Addresses are compared: Next returns the current entry itself, so callers get a valid
    // reference even at the top.
    EXPECT_EQ(&quality.Next(), &quality.Current());
    EXPECT_FALSE(quality.CanUpgrade());
    EXPECT_FALSE(quality.StartUpgrade());
}

TEST_F(ArtifactsQualityTests, TheRarityRangeSpansTheWeightedRarities) {
    auto& weights = a.quality.ArtifactsQuality[0].ArtifactsRarityWeights;
    // The existing weights are cleared first, since any leftover one would widen the range. Rare
    // is 2 and Epic is 3, and the pair holds the lowest and highest weighted rarity.
    weights = {};
    weights.Rare.Weight = 2;
    weights.Epic.Weight = 1;
    auto& quality = a.Module().QualitySettings();
    EXPECT_EQ(quality.GetRarityRange(), (std::pair<std::int32_t, std::int32_t>{2, 3}));
}

struct ArtifactsBankTests : ::testing::Test {
    ArtifactsWorld a;
    // The module is fetched on each call, so a test can write to the stored bank state before the
    // bank is first used.
    game::ArtifactsBank& Bank() { return a.Module().Bank(); }
    void At(int hours, int minutes) {
        a.clock.Now = engine::DateTime(2024, 5, 6, hours, minutes, 0, engine::DateTimeKind::Utc);
    }
};

TEST_F(ArtifactsBankTests, ANewPlayerFindsAFullBankAndCollectsItAll) {
    // The pair is the generated count followed by the capacity.
    EXPECT_EQ(Bank().GenerateProgress(), (std::pair<std::int32_t, std::int32_t>{5, 5}));
    std::vector<game::AppliedRewardData> rewards;
    ASSERT_TRUE(Bank().Claim(rewards));
    EXPECT_FALSE(rewards.empty());
    EXPECT_EQ(a.world.Wallet().Count(ArtifactsWorld::Tokens), 5);
    EXPECT_FALSE(Bank().CanGetAny());
    // The vector still holds the rewards of the first claim; a refused claim must empty it, or the
    // caller would show them twice.
    EXPECT_FALSE(Bank().Claim(rewards)) << "an empty bank";
    EXPECT_TRUE(rewards.empty());
}

TEST_F(ArtifactsBankTests, WholePeriodsAddUnitsAndTheLeftoverTimeIsNotCarried) {
    // The clock is set before the claim because emptying the bank starts the period that the steps
    // below measure.
    At(12, 0);
    std::vector<game::AppliedRewardData> rewards;
    Bank().Claim(rewards);
    struct Step {
        int hours, minutes, count;
    };
    // A unit takes one hour. At 13:30, 90 minutes give one unit and the extra 30 are dropped, so
    // counting restarts there; 14:29 is one minute short and 14:30 completes the next hour.
    // Carrying the 30 minutes over would have given the second unit at 14:00.
    for (const Step& step : {Step{13, 30, 1}, Step{14, 29, 1}, Step{14, 30, 2}}) {
        At(step.hours, step.minutes);
        Bank().Tick();
        EXPECT_EQ(a.state.BankState.GeneratedCount, step.count) << step.hours << ":" << step.minutes;
    }
}

TEST_F(ArtifactsBankTests, ALongAbsenceFillsToTheCapacityWithoutOverflow) {
    std::vector<game::AppliedRewardData> rewards;
    Bank().Claim(rewards);
    // Thousands of years of hourly units are cut to the capacity of 5, so the clock's distance
    // does not matter once the bank is full.
    a.clock.Now = engine::DateTime(9999, 1, 1, engine::DateTimeKind::Utc);
    Bank().Tick();
    EXPECT_EQ(a.state.BankState.GeneratedCount, 5);
}

TEST_F(ArtifactsBankTests, AStoredZeroCheckTimeStartsAPeriodInsteadOfCountingFromYearOne) {
    // Generation is marked as running while LastTimeChecked keeps its default. The first tick then
    // stores the current time and adds nothing; counting from the default would fill the bank at
    // once.
    a.state.BankState.GenerateTriggered = true;
    a.state.BankState.GeneratedCount = 0;
    Bank().Tick();
    EXPECT_EQ(a.state.BankState.GeneratedCount, 0);
    EXPECT_EQ(a.state.BankState.LastTimeChecked, a.clock.Now);
    a.clock.Now += TimeSpan::FromHours(1);
    Bank().Tick();
    EXPECT_EQ(a.state.BankState.GeneratedCount, 1);
}

TEST_F(ArtifactsBankTests, ACountAboveALoweredCapacityIsCutAtTheNextGeneration) {
    a.state.BankState.GenerateTriggered = true;
    // The stored 9 exceeds the capacity of 5. Two hours would add two units, but the sum is
    // limited to the capacity, so the count goes down.
    a.state.BankState.GeneratedCount = 9;
    a.state.BankState.LastTimeChecked = a.clock.Now;
    a.clock.Now += TimeSpan::FromHours(2);
    Bank().Tick();
    EXPECT_EQ(a.state.BankState.GeneratedCount, 5);
}

struct PinnedArtifactsRecordsTests : meta_test_support::PinnedRecordsTest {};

TEST_F(PinnedArtifactsRecordsTests, TheArtifactsRecord) {
    game::ArtifactsModuleState state;
    state.CurrentLvl = 3;
    state.Experience = 1;
    state.SkipRollAnimation = true;
    // All times in the record use this fixed UTC value, so its text does not depend on when the
    // test runs.
    const engine::DateTime made(2024, 5, 6, 12, 0, 0, engine::DateTimeKind::Utc);
    auto artifact = [&made](game::ArtifactType slot, game::RarityType rarity, std::int32_t level) {
        auto a = std::make_shared<game::ArtifactData>();
        a->Lvl = level;
        a->ArtifactType = slot;
        a->RarityType = rarity;
        a->BaseStat = game::ArtifactStatData(game::RarityType::Common, "Base_Damage");
        // As many extra stats are added as the rarity's number: none for Common, one for Uncommon,
        // two for Rare. The three artifacts below thus cover an empty list, a single entry and
        // several.
        for (int i = 0; i < static_cast<int>(rarity); ++i)
            a->ExtraStats.emplace_back(game::RarityType::Rare, "Rare_Stat" + std::to_string(i));
        a->ReceiptDate = made;
        return a;
    };
    state.RolledArtifact = artifact(game::ArtifactType::Slot3, game::RarityType::Uncommon, 2);
    state.AttunedArtifacts.push_back(artifact(game::ArtifactType::Slot1, game::RarityType::Rare, 4));
    state.ArtifactsBin.push_back(artifact(game::ArtifactType::Slot1, game::RarityType::Common, 1));
    state.QualityState.UpgradeTimeEnd = made;
    state.QualityState.CurrentLevel = 2;
    state.QualityState.TimeSkipUsedCount = 3;
    state.AutoRollState.RarityType = game::RarityType::Rare;
    state.AutoRollState.BaseStat.emplace_back(game::ParamType::Damage, game::Faction::Player,
                                              game::ModificatorType::Pct, false, std::nullopt);
    // Unlike the base option, this one has an enemy side and an override text, so the record
    // contains both forms of the optional text.
    state.AutoRollState.ExtraStat.emplace_back(game::ParamType::Armor, game::Faction::Enemy,
                                               game::ModificatorType::Abs, true, "Shield");
    state.AutoRollState.ExtraStatMinCount = 1;
    state.BankState.GeneratedCount = 2;
    state.BankState.GenerateTriggered = true;
    state.BankState.LastTimeChecked = made;
    state.TasksState.Progress["artifacts_roll"] = {game::ProgressiveTaskState{5, true, 0, true}};
    state.ArtifactsInfoSeen = true;
    ExpectPinned(state);
}

}  // namespace
