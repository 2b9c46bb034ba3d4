/*
 * Follows mastery through a run and into the player's might. The run's controller starts with a
 * bonus, gathers experience from kills and hands the sum to the module when the end event arrives;
 * the results can be read only after that. The might provider then turns saved levels and chosen
 * buffs into a number, using weights checked against the configured blocks. A final test pins the
 * form in which the mastery record is saved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/messaging/MessageBroker.h"
#include "game/Meta/Might/CombatMasteryMightConfig.h"
#include "game/Meta/Might/CombatMasteryMightProvider.h"
#include "game/UI/CombatMastership/CombatMasteryExperienceControllerCore.h"
#include "tests/game/Core/App/Meta/Support/PinnedRecordsTest.h"
#include "tests/game/Progress/CombatMastership/CombatMasteryWorld.h"

namespace {

using game::EnemyTag;
using game::EquipType;
using game::MasteryPartBuffSelection;
using game::PartType;
using mastery_test::CombatMasteryWorld;

struct CombatMasteryRunTests : ::testing::Test {
    CombatMasteryWorld m;
    engine::MessageBroker<game::EnemyKilledEvent> killed;
    engine::MessageBroker<game::RunEndedEvent> ended;

    // Starts a run on the current state. The lock, the wave block and the highest equipped level
    // are taken at this moment, so a test sets them before calling this; later changes do not
    // touch the run.
    game::CombatMasteryExperienceControllerCore Run() {
        return game::CombatMasteryExperienceControllerCore(m.Module(), killed, ended);
    }
};

// The bonus uses the wave at which the block starts, not the highest wave itself: 25 would give
// 625 / 200 = 3.125, but the result is 2.
TEST_F(CombatMasteryRunTests, TheStartBonusIsTheBlocksWaveSquaredOverTwoHundredAsAFloat) {
    struct Case {
        int highestWave;
        float bonus;
    };
    // The second block starts at wave 20: 400 / 200. The first at wave 0.
    for (const Case& c : {Case{25, 2.0f}, Case{5, 0.0f}}) {
        m.waves.highestWave = c.highestWave;
        EXPECT_FLOAT_EQ(Run().Experience(), c.bonus) << c.highestWave;
    }
}

TEST_F(CombatMasteryRunTests, KillsAddTheBlocksAmountAndBossesTheirTruncatedShare) {
    m.state.PartProgress["Chair_Group"].Level = 3;
    // Keeps one step entry per level, as in a record the module wrote.
    m.state.PartProgress["Chair_Group"].Steps.resize(3);
    m.Equip(EquipType::PartBody, "Chair_T1", PartType::Body);
    m.waves.highestWave = 25;  // block wave 20, 2 per kill
    auto run = Run();
    // The run already holds its start bonus of 2, so the checks below measure only what the kills
    // add.
    const float start = run.Experience();
    run.AddKill(EnemyTag::Regular);
    run.AddKill(EnemyTag::WorldBoss);
    EXPECT_FLOAT_EQ(run.Experience() - start, 4.0f) << "every tag but Boss is an ordinary kill";
    // 20 x (3 + 1) / 10 = 8, in integers.
    run.AddKill(EnemyTag::Boss);
    EXPECT_FLOAT_EQ(run.Experience() - start, 12.0f);
    // The highest level is the one at the run's start.
    m.state.PartProgress["Chair_Group"].Level = 4;
    run.AddKill(EnemyTag::Boss);
    // With the new level the second boss would give 20 x (4 + 1) / 10 = 10. It gives 8 again, so
    // the sum is 12 + 8 = 20.
    EXPECT_FLOAT_EQ(run.Experience() - start, 20.0f);
}

TEST_F(CombatMasteryRunTests, TheRunsEndAppliesTheWholeExperienceOnce) {
    m.EquipChairLaserAndPad();
    m.waves.highestWave = 25;
    auto run = Run();
    std::vector<game::CombatMasteryPartUpgradeData> results;
    EXPECT_FALSE(run.TryGetAppliedExperienceInfo(results)) << "nothing before the end";
    for (int i = 0; i < 9; ++i) run.AddKill(EnemyTag::Regular);  // 2 + 18 = 20, 10 per group
    ended.Publish(game::RunEndedEvent{game::RunEndType::Win});
    ASSERT_TRUE(run.TryGetAppliedExperienceInfo(results));
    ASSERT_EQ(results.size(), 2u);
    // 10 experience is exactly what level 1 requires, so meeting the requirement is enough.
    EXPECT_EQ(results[0].MasteryLevel, 1);
    std::vector<game::EffectToApply> journey;
    // Total 2: the journey's step at 2 carries a buff.
    ASSERT_TRUE(run.TryGetUnlockedGlobalEffects(journey));
    EXPECT_EQ(journey[0].Effect.Id(), "Journey2");
}

// Opening the lock in the middle of a run does not start the gathering, and the end event then
// leaves the saved progress untouched.
TEST_F(CombatMasteryRunTests, MasteryLockedAtTheStartGathersAndAppliesNothingAllRun) {
    m.EquipChairLaserAndPad();
    m.locks.open = false;
    auto run = Run();
    m.locks.open = true;
    ended.Publish(game::RunEndedEvent{game::RunEndType::Lose});
    std::vector<game::CombatMasteryPartUpgradeData> results;
    EXPECT_FALSE(run.TryGetAppliedExperienceInfo(results));
    EXPECT_TRUE(m.state.PartProgress.empty());
}

// Level 4 is the ladder's end, so no block's cap leaves room for a gain. The results must still be
// answered, or the end of the run would have nothing to show for these groups.
TEST_F(CombatMasteryRunTests, OnlyMaxedOutGroupsStillAnswerTheirResults) {
    m.state.PartProgress["Chair_Group"].Level = 4;
    m.state.PartProgress["Chair_Group"].Steps.resize(4);
    m.Equip(EquipType::PartBody, "Chair_T1", PartType::Body);
    auto run = Run();
    ended.Publish(game::RunEndedEvent{game::RunEndType::Exit});
    std::vector<game::CombatMasteryPartUpgradeData> results;
    ASSERT_TRUE(run.TryGetAppliedExperienceInfo(results));
    EXPECT_EQ(results[0].MasteryLevelIncrease, 0);
    EXPECT_TRUE(results[0].IsMaxedOut);
}

// The weights are filled before the provider is built, because its constructor already checks them
// against the wave blocks.
struct CombatMasteryMightTests : ::testing::Test {
    CombatMasteryWorld m;
    engine::MessageBroker<game::FeatureChangeEvent> changes;
    game::CombatMasteryMightConfig weights;
};

// The expected numbers in the next tests rest on these two defaults. The block weights start
// empty, so the other tests fill them in.
TEST_F(CombatMasteryMightTests, ANewConfigHasTheDefaultWeights) {
    EXPECT_FLOAT_EQ(weights.MasteryPerJourneyPoint, 1500.0f);
    EXPECT_FLOAT_EQ(weights.MasteryGrowthSpeed, 1.25f);
    EXPECT_TRUE(weights.MasteryPerNodeChapter.empty());
}

TEST_F(CombatMasteryMightTests, TheJourneyCountsItsLastStepAndEveryChosenBuffItsBlock) {
    weights.MasteryPerNodeChapter = {10.0f, 100.0f};
    // Laser at level 3 (index 1 of the journey: 2 ≤ 3 < 4); entries 0 and 2 chosen: block 0 holds the
    // levels up to the cap 2, block 1 the rest. The unequipped chair's chosen level 1 counts too.
    m.state.PartProgress["Laser_Group"].Level = 2;
    m.state.PartProgress["Laser_Group"].Steps = {{MasteryPartBuffSelection::Left, false},
                                                 {MasteryPartBuffSelection::NotSelected, false},
                                                 {MasteryPartBuffSelection::Right, false}};
    // The journey adds up the saved levels, 2 + 1 = 3, while the parts' might walks the step
    // entries. The laser's third entry lies past the cap of 2 and so weighs 100.
    m.state.PartProgress["Chair_Group"].Level = 1;
    m.state.PartProgress["Chair_Group"].Steps = {{MasteryPartBuffSelection::Right, false}};
    game::CombatMasteryMightProvider provider(changes, weights, &m.Module());
    EXPECT_FLOAT_EQ(provider.GlobalJourneyMight(), 1500.0f * std::pow(2.0f, 1.25f) * (2.0f - 1.0f));
    // Laser entry 0, laser entry 2 and the chair's entry, 120 in all; the entry without a choice
    // adds nothing.
    EXPECT_FLOAT_EQ(provider.PartsMasteryMight(), 10.0f + 100.0f + 10.0f);
    EXPECT_FLOAT_EQ(provider.GetMight(), provider.GlobalJourneyMight() + provider.PartsMasteryMight());
}

// A total of 1 stands on the journey's first step, where the last factor of the formula is zero.
// Two block weights are still needed for the provider to be built.
TEST_F(CombatMasteryMightTests, AJourneyAtItsFirstStepAddsNoMight) {
    weights.MasteryPerNodeChapter = {1.0f, 1.0f};
    m.state.PartProgress["Laser_Group"].Level = 1;
    m.state.PartProgress["Laser_Group"].Steps.resize(1);
    game::CombatMasteryMightProvider provider(changes, weights, &m.Module());
    EXPECT_FLOAT_EQ(provider.GlobalJourneyMight(), 0.0f);
}

// The fixture has two wave blocks, so a single weight would leave the second without a value. The
// constructor refuses it instead of failing later, when the might is asked for.
TEST_F(CombatMasteryMightTests, FewerBlockWeightsThanBlocksIsAConfigurationError) {
    weights.MasteryPerNodeChapter = {1.0f};
    EXPECT_THROW(game::CombatMasteryMightProvider(changes, weights, &m.Module()),
                 engine::InvalidOperationException);
}

struct PinnedMasteryRecordsTests : meta_test_support::PinnedRecordsTest {};

// Both forms of a step are present, chosen with its flag set and unchosen without. 37.5 has an
// exact binary form, so no rounding can blur the pinned text.
TEST_F(PinnedMasteryRecordsTests, TheMasteryRecord) {
    game::CombatMasteryModuleState state;
    state.PartProgress["Laser_Group"].Level = 2;
    state.PartProgress["Laser_Group"].TotalExperience = 37.5f;
    state.PartProgress["Laser_Group"].Steps = {{MasteryPartBuffSelection::Right, true},
                                               {MasteryPartBuffSelection::NotSelected, false}};
    state.ShopOfferSeen = {"CombatMasteryOffer_1"};
    state.ShowMigrationWindow = true;
    ExpectPinned(state);
}

}  // namespace
