/*
 * Checks how a run's experience becomes mastery levels of the equipped part groups, and what those
 * levels grant: the chosen buffs of each group, the journey's buffs for the summed levels, and
 * messages to the rest of the game. A typical test writes saved progress into the world's state,
 * equips parts, calls the module and compares results, state and messages caught by Log. The
 * highest wave is set before the call, since it picks the block whose cap limits the gain. The
 * numbers rest on the fixture's ladder of 0, 10, 30, 60 and 100 experience, with cap 2 at first
 * and cap 4 from wave 20.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "game/Progress/CombatMastership/Core/CombatMasteryModule.h"
#include "game/Progress/CombatMastership/Core/CombatMasteryModuleStateBuilder.h"
#include "tests/game/Progress/CombatMastership/CombatMasteryWorld.h"
#include "tests/game/Utils/Support/LogCapture.h"

namespace {

using game::CombatMasteryPartUpgradeData;
using game::EffectToApply;
using game::EquipType;
using game::MasteryPartBuffSelection;
using game::PartType;
using mastery_test::CombatMasteryWorld;

// Keeps the messages a broker publishes, in order of arrival. The handler captures the address of
// this object, so a Log has to stay where it was built. It misses whatever was published before
// its construction, so tests open it after the set-up and before the call under test.
template <class T>
struct Log {
    explicit Log(engine::MessageBroker<T>& broker)
        : subscription(broker.Subscribe([this](const T& m) { messages.push_back(m); })) {}
    engine::Subscription subscription;
    std::vector<T> messages;
};

// Builds a saved record with one step entry per level, the shape the module itself leaves behind.
// Levels without a given selection are reached but not chosen: level 2 with {Left} gives Left,
// NotSelected. Selections past the level are dropped. The experience is not checked against the
// level, so the caller passes a matching pair, such as 30 for level 2.
game::MasteryPartProgress Progress(std::int32_t level, float experience,
                                   std::vector<MasteryPartBuffSelection> selections = {}) {
    game::MasteryPartProgress progress;
    progress.Level = level;
    progress.TotalExperience = experience;
    for (std::int32_t i = 0; i < level; ++i)
        progress.Steps.push_back({i < static_cast<std::int32_t>(selections.size())
                                      ? selections[static_cast<std::size_t>(i)]
                                      : MasteryPartBuffSelection::NotSelected,
                                  false});
    return progress;
}

struct CombatMasteryModuleTests : ::testing::Test {
    CombatMasteryWorld m;
};

TEST_F(CombatMasteryModuleTests, ARunsExperienceIsSharedOverTheDistinctEquippedGroupsOnly) {
    m.EquipChairLaserAndPad();
    // A second laser is the same group: it gets no second share.
    m.Equip(EquipType::SecondWeapon, "Laser_T1", PartType::Weapon);
    // Wave 25 lies in the second block, whose cap is 4. Under the first block's cap of 2 the
    // groups would stop at 30 experience and report themselves as maxed out.
    m.waves.highestWave = 25;
    Log<game::FeatureChangeEvent> features(m.featureChanged);
    std::vector<EffectToApply> journey;
    const auto results = m.Module().ApplyExperience(70.0f, journey);

    ASSERT_EQ(results.size(), 2u) << "the gamepad takes no part";
    for (const CombatMasteryPartUpgradeData& r : results) {
        EXPECT_FLOAT_EQ(r.AppliedExperience, 35.0f) << r.PartGroupId;
        // 35 reaches level 2 (30): the window runs from level 1 (10) to level 3 (60).
        EXPECT_EQ(r.MasteryLevel, 2) << r.PartGroupId;
        // Neither group had a saved entry, so both start from level 0 and the whole level counts
        // as the increase.
        EXPECT_EQ(r.MasteryLevelIncrease, 2);
        // Both numbers are measured from the window's lower edge: 35 - 10 = 25 gained out of 60 -
        // 10 = 50.
        EXPECT_FLOAT_EQ(r.MasteryProgress.first, 25.0f);
        EXPECT_FLOAT_EQ(r.MasteryProgress.second, 50.0f);
        EXPECT_FALSE(r.IsMaxedOut);
    }
    EXPECT_EQ(m.state.PartProgress.at("Chair_Group").Steps.size(), 2u) << "one step entry per level reached";
    EXPECT_FALSE(m.state.PartProgress.contains("Coke_Group")) << "an unequipped group receives nothing";
    // Two levels for the chair and two for the laser.
    EXPECT_EQ(m.Module().UnlockedMasteryCount(), 4);
    // The change is announced once for the whole run, not once per group.
    EXPECT_EQ(features.messages.size(), 1u);
}

// Applies experience three times to one group: into the cap, against the cap, and again after a
// higher wave has raised it.
TEST_F(CombatMasteryModuleTests, TheWaveBlocksCapStopsGainAndKeepsExperienceAtTheCapsRequirement) {
    m.Equip(EquipType::PartBody, "Chair_T1", PartType::Body);
    m.waves.highestWave = 5;  // first block: cap 2
    std::vector<EffectToApply> journey;
    // 500 would pass the whole ladder, which ends at 100, but the cap holds the group at level 2.
    auto results = m.Module().ApplyExperience(500.0f, journey);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].MasteryLevel, 2);
    EXPECT_TRUE(results[0].IsMaxedOut);
    EXPECT_FLOAT_EQ(m.state.PartProgress.at("Chair_Group").TotalExperience, 30.0f)
        << "experience beyond the cap is lost";

    // A group already at its cap still gets a result, so a caller can show it: no increase,
    // nothing applied, an empty window and the maxed-out flag.
    results = m.Module().ApplyExperience(10.0f, journey);
    EXPECT_EQ(results[0], (CombatMasteryPartUpgradeData{"Chair_Group", 2, 0, 0.0f, {0.0f, 0.0f}, true}));
    EXPECT_FLOAT_EQ(m.state.PartProgress.at("Chair_Group").TotalExperience, 30.0f);

    m.waves.highestWave = 40;  // second block: cap 4, the ladder's end
    // The gain goes on from the stored 30, and 1030 passes the last requirement of 100. The
    // increase is therefore 4 - 2 = 2.
    results = m.Module().ApplyExperience(1000.0f, journey);
    EXPECT_EQ(results[0].MasteryLevel, 4);
    EXPECT_EQ(results[0].MasteryLevelIncrease, 2);
    // The window now runs from level 3 (60) to level 4 (100), which makes it 40 wide.
    EXPECT_TRUE(results[0].IsMaxedOut);
    // At the ladder's end the window's top is the last step.
    EXPECT_FLOAT_EQ(results[0].MasteryProgress.second, 40.0f);
}

// The cap only stops further gain. It never takes back what is stored: 65 is not cut to the cap's
// requirement of 30, and the 50 from this run adds nothing.
TEST_F(CombatMasteryModuleTests, AGroupStoredAboveTheCapKeepsItsLevelsAndBuffs) {
    m.state.PartProgress["Chair_Group"] = Progress(
        3, 65.0f,
        {MasteryPartBuffSelection::Left, MasteryPartBuffSelection::Left, MasteryPartBuffSelection::Left});
    m.Equip(EquipType::PartBody, "Chair_T1", PartType::Body);
    m.waves.highestWave = 0;  // cap 2
    std::vector<EffectToApply> journey;
    const auto results = m.Module().ApplyExperience(50.0f, journey);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].MasteryLevel, 3);
    EXPECT_EQ(results[0].MasteryLevelIncrease, 0);
    EXPECT_TRUE(results[0].IsMaxedOut);
    EXPECT_EQ(m.state.PartProgress.at("Chair_Group").Level, 3);
    EXPECT_FLOAT_EQ(m.state.PartProgress.at("Chair_Group").TotalExperience, 65.0f);
    // The buffs follow the saved choices, so the one at level 3 still acts although the cap is 2.
    EXPECT_EQ(m.Module().GetPartMasteryEffects(PartType::Body, "Chair_Group").size(), 3u);
}

// A buff is crossed when its step lies above the old total and not above the new one. From 0 to 2
// the step at 2 counts; from 2 to 4 it was already reached, and the step at 4 carries no buff.
TEST_F(CombatMasteryModuleTests, TheJourneyAnswersTheBuffsARunCrossedAndCapsTheNewTotal) {
    Log<game::CombatMasteryUnlockEvent> unlocks(m.unlock);
    struct Case {
        std::int32_t current;
        std::int32_t increase;
        std::vector<std::string> buffs;
        std::int32_t newCount;
    };
    // The third case would reach 1 + 9 = 10 and is held at the last step, 6, so both buffs are
    // crossed. The fourth already stands at 6 and crosses none.
    for (const Case& c : {Case{0, 2, {"Journey2"}, 2}, Case{2, 2, {}, 4},
                          Case{1, 9, {"Journey2", "Journey6"}, 6}, Case{6, 3, {}, 6}}) {
        // The log lives across all cases, so it is emptied to make the count below belong to this
        // case alone.
        unlocks.messages.clear();
        const auto buffs = m.Module().GlobalLevelUp(c.current, c.increase);
        std::vector<std::string> ids;
        for (const EffectToApply& buff : buffs) ids.push_back(buff.Effect.Id());
        EXPECT_EQ(ids, c.buffs) << c.current << "+" << c.increase;
        ASSERT_EQ(unlocks.messages.size(), 1u);
        EXPECT_EQ(unlocks.messages[0].NewMasteryCount, c.newCount);
        // The increase is passed on as given, even when the total is capped: the third case
        // reports 9 although the total rises by only 5.
        EXPECT_EQ(unlocks.messages[0].MasteryIncrease, c.increase);
    }
    unlocks.messages.clear();
    EXPECT_TRUE(m.Module().GlobalLevelUp(3, 0).empty());
    EXPECT_TRUE(unlocks.messages.empty()) << "no rise, no message";
}

// With no group to share the experience, no level rises and no unlock is announced, yet the
// feature change still goes out.
TEST_F(CombatMasteryModuleTests, NoEquippedGroupsStillReportsTheFeatureChange) {
    Log<game::FeatureChangeEvent> features(m.featureChanged);
    Log<game::CombatMasteryUnlockEvent> unlocks(m.unlock);
    std::vector<EffectToApply> journey;
    EXPECT_TRUE(m.Module().ApplyExperience(100.0f, journey).empty());
    EXPECT_TRUE(unlocks.messages.empty());
    EXPECT_EQ(features.messages.size(), 1u);
}

TEST_F(CombatMasteryModuleTests, EquippedBuffsAndReachedJourneyBuffsGoToPlayerOrEnemies) {
    // Chair: Left1 chosen, Right2 (for enemies) chosen; laser: level 1 without a choice; gadget (not
    // equipped): Left1 chosen. Total 4: the journey's buff at 2 acts, the one at 6 not yet.
    m.state.PartProgress["Chair_Group"] =
        Progress(2, 30.0f, {MasteryPartBuffSelection::Left, MasteryPartBuffSelection::Right});
    m.state.PartProgress["Laser_Group"] = Progress(1, 10.0f);
    m.state.PartProgress["Coke_Group"] = Progress(1, 10.0f, {MasteryPartBuffSelection::Left});
    m.EquipChairLaserAndPad();
    std::vector<game::BoosterEffectInfo> player;
    // The comparison is sensitive to order: the journey's buffs come first, then those of the
    // equipped groups.
    m.Module().AddEffectsForPlayer(player);
    EXPECT_EQ(player, (std::vector<game::BoosterEffectInfo>{{m.Effect("Journey2"), 1.0f},
                                                            {m.Effect("Left1"), 1.0f}}));
    std::vector<game::BoosterEffectInfo> enemies;
    m.Module().AddEffectsForEnemyByTag(enemies, game::EnemyTag::Boss);
    EXPECT_EQ(enemies, (std::vector<game::BoosterEffectInfo>{{m.Effect("Right2"), 2.0f}}));
    // The equipped levels add up to 3, chair 2 and laser 1, so this is not their sum. It agrees
    // with the chair's two chosen buffs.
    EXPECT_FLOAT_EQ(m.Module().MasteryCountInCurrentEquipment(), 2.0f);
    EXPECT_EQ(m.Module().MaxMasteryLevelInEquippedParts(), 2);
}

// The chair's group leaves and the gadget's group enters under a single announced change, so one
// buff is withdrawn and one granted.
TEST_F(CombatMasteryModuleTests, AnEquipmentChangeWithdrawsAndGrantsTheGroupsBuffs) {
    m.state.PartProgress["Chair_Group"] = Progress(1, 10.0f, {MasteryPartBuffSelection::Right});
    m.state.PartProgress["Coke_Group"] = Progress(1, 10.0f, {MasteryPartBuffSelection::Left});
    m.Equip(EquipType::PartBody, "Chair_T1", PartType::Body);
    // The module is fetched while the chair is still equipped, so the later event finds an old set
    // of groups to compare the new one with.
    m.Module();
    Log<game::ApplyBoosterEffectEvent> applied(m.apply);
    Log<game::RemoveBoosterEffectEvent> removed(m.remove);
    m.world.Equipment().PutInSlot(EquipType::PartBody, std::nullopt);
    m.Equip(EquipType::Gadget1, "Coke_T1", PartType::Gadget);
    // Putting parts in slots directly announces nothing: the change is announced once, as the
    // equipment screens do.
    m.world.Resolve<engine::IPublisher<game::EquipmentChanged>>().Publish(game::EquipmentChanged{});
    ASSERT_EQ(removed.messages.size(), 1u);
    EXPECT_EQ(removed.messages[0].BoosterEffectData, m.Effect("Right1"));
    ASSERT_EQ(applied.messages.size(), 1u);
    EXPECT_EQ(applied.messages[0].BoosterEffectData, m.Effect("Left1"));
    EXPECT_FALSE(m.Module().HasEquippedPart("Chair_Group"));
    EXPECT_TRUE(m.Module().HasEquippedPart("Coke_Group"));
}

TEST_F(CombatMasteryModuleTests, ChangingABuffMovesTheEffectOnlyForAnEquippedGroup) {
    m.state.PartProgress["Chair_Group"] = Progress(2, 30.0f, {MasteryPartBuffSelection::Left});
    m.state.PartProgress["Coke_Group"] = Progress(2, 30.0f, {MasteryPartBuffSelection::Left});
    m.Equip(EquipType::PartBody, "Chair_T1", PartType::Body);
    // The ladder's entry 0 is the start at level 0, so its entry 1 describes level 1, whose choice
    // is saved in the record's entry 0. The pair {0, &ladder.Steps[1]} below names the same level
    // in both.
    const auto& ladder = m.config->Progression().ChairMastery.Entries[0].Progression;
    Log<game::ApplyBoosterEffectEvent> applied(m.apply);
    Log<game::RemoveBoosterEffectEvent> removed(m.remove);
    Log<game::FeatureChangeEvent> features(m.featureChanged);

    m.Module().ChangeBuffSelection("Chair_Group", {0, &ladder.Steps[1]}, MasteryPartBuffSelection::Right);
    ASSERT_EQ(removed.messages.size(), 1u);
    EXPECT_EQ(removed.messages[0].BoosterEffectData, m.Effect("Left1"));
    ASSERT_EQ(applied.messages.size(), 1u);
    EXPECT_EQ(applied.messages[0].BoosterEffectData, m.Effect("Right1"));
    EXPECT_EQ(m.state.PartProgress["Chair_Group"].Steps[0].Selection, MasteryPartBuffSelection::Right);

    // The gadget is not equipped: its old buff never acted, so nothing is withdrawn or granted.
    m.Module().ChangeBuffSelection("Coke_Group", {0, &ladder.Steps[1]}, MasteryPartBuffSelection::Right);
    EXPECT_EQ(removed.messages.size(), 1u);
    EXPECT_EQ(applied.messages.size(), 1u);
    EXPECT_EQ(m.state.PartProgress["Coke_Group"].Steps[0].Selection, MasteryPartBuffSelection::Right);
    // Both choices are announced as feature changes, the unequipped group's too.
    EXPECT_EQ(features.messages.size(), 2u);
}

TEST_F(CombatMasteryModuleTests, TheStartBoostLevelsEveryGroupOfItsTierAndNoOtherTier) {
    // The state builder is called directly on the configuration, without going through the module,
    // so the records have to be linked first.
    m.world.Build();
    const auto boosted = game::CombatMasteryModuleStateBuilder::MakeState(*m.config, game::PartTier::Tier2);
    ASSERT_EQ(boosted->PartProgress.size(), 3u);
    for (const auto& [id, progress] : boosted->PartProgress) {
        EXPECT_EQ(progress.Level, 3) << id << ": 65 reaches the step of 60, no cap applies";
        EXPECT_EQ(progress.Steps.size(), 3u);
        EXPECT_FLOAT_EQ(progress.TotalExperience, 65.0f);
    }
    // The boosted state also asks for the welcome window; a state without a boost does not.
    EXPECT_TRUE(boosted->ShowMigrationWindow);

    const auto plain = game::CombatMasteryModuleStateBuilder::MakeState(*m.config, game::PartTier::Tier1);
    EXPECT_TRUE(plain->PartProgress.empty());
    EXPECT_FALSE(plain->ShowMigrationWindow);
}

// Asking for the window can change the state: when the tier has no boost, the flag is cleared so
// that the question does not come up again.
TEST_F(CombatMasteryModuleTests, ADueWelcomeWithoutABoostForTheTierIsClearedNotShown) {
    m.state.ShowMigrationWindow = true;
    std::optional<game::CombatMasteryStartBoostData> data;
    EXPECT_FALSE(m.Module().ShowMigrationWindow(game::PartTier::Tier3, data));
    EXPECT_FALSE(data);
    EXPECT_FALSE(m.state.ShowMigrationWindow);

    // The first call cleared the flag, so it is set again for the tier that does have a boost.
    m.state.ShowMigrationWindow = true;
    EXPECT_TRUE(m.Module().ShowMigrationWindow(game::PartTier::Tier2, data));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->CoffeeCount, 30);
    // Showing the window leaves it due; marking it as seen is what makes the next call answer
    // false.
    m.Module().MarkMigrationSeen();
    EXPECT_FALSE(m.Module().ShowMigrationWindow(game::PartTier::Tier2, data));
}

TEST_F(CombatMasteryModuleTests, ASavedGroupNoLongerConfiguredIsKeptCountsNothingAndIsWarnedOnce) {
    m.state.PartProgress["Retired_Group"] = Progress(5, 500.0f);
    m.state.PartProgress["Laser_Group"] = Progress(1, 10.0f);
    // The capture opens before the module is first used, so a warning given at any point from then
    // on is counted.
    game::test::LogCapture logs;
    EXPECT_EQ(m.Module().UnlockedMasteryCount(), 1);
    // The second call repeats the count to show that it does not repeat the warning. The retired
    // group's 5 levels stay out of the total.
    EXPECT_EQ(m.Module().UnlockedMasteryCount(), 1);
    EXPECT_EQ(logs.Count(engine::LogType::Warning), 1);
    EXPECT_TRUE(m.state.PartProgress.contains("Retired_Group"));
}

TEST_F(CombatMasteryModuleTests, TheRunAnalyticsNameEachEquippedGroupWithItsChosenBuffs) {
    m.state.PartProgress["Chair_Group"] =
        Progress(2, 30.0f, {MasteryPartBuffSelection::Left, MasteryPartBuffSelection::Right});
    m.EquipChairLaserAndPad();
    const auto [key, value] = m.Module().GetAnalyticsMasteryString();
    EXPECT_EQ(key, "combat_mastery_feature");
    // Names appear without their _Group ending. The laser has no saved entry and is still listed,
    // with 0, while the gamepad is left out.
    EXPECT_EQ(value, "Chair_2,Laser_0");
}

TEST_F(CombatMasteryModuleTests, TheDailyResetShowsTheBadgesAgainAndForgetsTheSeenOffers) {
    m.state.PartProgress["Chair_Group"] = Progress(1, 10.0f);
    m.state.PartProgress["Chair_Group"].Steps[0].PoiChecked = true;
    m.state.ShopOfferSeen = {"Offer1"};
    m.Module().Reset();
    EXPECT_FALSE(m.state.PartProgress["Chair_Group"].Steps[0].PoiChecked);
    EXPECT_TRUE(m.state.ShopOfferSeen.empty());
}

TEST_F(CombatMasteryModuleTests, TheLockGivesTheWaveOfACompletedWavesLock) {
    // Starts at a value the lock does not give, so the 3 below must have been written by the call.
    std::int32_t wave = -1;
    m.locks.open = false;
    EXPECT_FALSE(m.Module().IsUnlocked(wave));
    EXPECT_EQ(wave, 3);
}

// A kind that has no ladder is an error, while an unknown group of a kind that has one is an
// ordinary miss and gives null. The ladders are empty here, so only the kind can make the
// difference.
TEST(CombatMasteryConfigTests, LookupsRejectKindsWithoutLadders) {
    game::CombatMasteryProgressionConfig ladders;
    EXPECT_THROW((void)ladders.TryGetValue(PartType::Gamepad, "Pad_Group"),
                 engine::ArgumentOutOfRangeException);
    EXPECT_EQ(ladders.TryGetValue(PartType::Body, "Chair_Group"), nullptr);
    EXPECT_THROW((void)ladders.TryGetValue(nullptr), engine::ArgumentOutOfRangeException);
    game::CombatMasteryProgressStep step;
    EXPECT_FALSE(step.GetEffect(MasteryPartBuffSelection::NotSelected));
    // 7 is no known selection. It has to throw with the argument's name, unlike NotSelected, which
    // is a valid choice without an effect.
    try {
        (void)step.GetEffect(static_cast<MasteryPartBuffSelection>(7));
        ADD_FAILURE() << "an unknown selection was accepted";
    } catch (const engine::ArgumentOutOfRangeException& e) {
        EXPECT_NE(std::string(e.what()).find("selection"), std::string::npos);
    }
}

TEST(CombatMasteryConfigTests, GetAllListsChairsFirst) {
    CombatMasteryWorld m;
    m.world.Build();
    const auto all = m.config->Progression().GetAll();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].first->Id(), "Chair_Group");
    EXPECT_EQ(all[1].first->Id(), "Laser_Group");
    // Both sides are pointers, so this checks that the list refers to the very ladder a lookup
    // finds, not to an equal copy.
    EXPECT_EQ(all[0].second, m.config->Progression().TryGetValue(all[0].first));
}

// A configuration the module cannot work with fails when the records are linked, naming the field.
TEST(CombatMasteryConfigTests, ABrokenConfigurationFailsTheStartNamingTheField) {
    struct Case {
        const char* name;
        std::vector<game::CombatMasteryWaveBlock> blocks;
        const char* field;
    };
    // In the first case a cap of 5 exceeds the ladder's 4 levels. In the second the only block
    // starts at wave 10, which leaves waves 0 to 9 without a cap.
    for (const Case& c :
         {Case{"cap beyond the ladder", {{0, 1, 5, "", ""}}, "MasteryLevelsBlock[0].MaxPartMastery"},
          Case{"no block at wave 0", {{10, 1, 2, "", ""}}, "MasteryLevelsBlock"}}) {
        // Each case gets its own world, so a broken configuration does not reach the next one. The
        // blocks are replaced before Build, because that is where they are checked.
        CombatMasteryWorld m;
        const_cast<game::CombatMasteryMainConfig*>(m.config)->MasteryLevelsBlock = c.blocks;
        try {
            m.world.Build();
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const engine::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << c.name << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find("CombatMasteryMainConfig"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
