/*
 * Pulls from loot boxes that have levels and checks the number, rarity, level and order of the
 * parts, along with the state the module keeps for each box. A test composes a box from Level and
 * WaveBox, calls TryPull or TryPullMultiple, then reads the result and the box's counter. That
 * counter is stored under the box's asset name and lasts from pull to pull, so pity depends on
 * what was pulled earlier in the same test. Passing true as the last argument of TryPull makes a
 * preview, which leaves the state alone and lets the statistical tests repeat thousands of pulls.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/random/Random.h"
#include "game/Data/Idle/Parts/IPartInventoryData.h"
#include "game/Data/LootBox/FixedLootBoxConfig.h"
#include "game/Data/LootBox/UpgradedLootBoxConfig.h"
#include "game/Data/LootBox/WaveLootBoxConfig.h"
#include "game/Progress/Equipment/LootBox/LootBoxModule.h"
#include "game/Progress/Equipment/Parts/PartsUpgradeModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "tests/game/Progress/Equipment/Support/EquipmentWorld.h"

namespace game {
namespace {

using equipment_test::Flat;

// Saws of Tier1 one star (no Tier1 two-star preset), a chest drop boost the tests switch, and boxes
// whose levels roll parts of the saw group only.
struct LeveledLootBoxPullsTests : testing::Test {
    LeveledLootBoxPullsTests() {
        // A fixed seed makes the random draws repeat from run to run, so the checks with a
        // tolerance give a steady result.
        engine::Random::InitState(21);
        world.AddWeaponGroup("Saw_Group", {{PartTier::Tier1, "Saw_T1"}},
                             {{"Saw_A", PartTier::Tier1, 1, {Flat(ParamType::Damage, 5, 4)}}});
        world.AddRow(PartType::Weapon, PartTier::Tier1, 1, 10, {10, 20, 30});
        world.Build();
        lootBoxes = &world.Resolve<LootBoxModule>();
        group = &world.Records().Provider().Get<PartTiersGroup>("Saw_Group");
    }
    // Only Common has a weight here, so any other rarity in a result must come from a Pity value
    // that a test sets. The pools hold a single choice each, which leaves the number of parts as
    // the only thing to vary.
    LootBoxLevelData Level(std::int32_t from, std::int32_t to) const {
        LootBoxLevelData level;
        level.Parts = {from, to};
        level.RarityWeights.Common.Weight = 1;
        level.PartsTypesPool = {{PartType::Weapon, 1}};
        level.QualityPool = {{PartTier::Tier1, 1, 1}};
        level.PartsGroupPool = {group};
        return level;
    }
    // Thresholds number one fewer than levels, since the last level has no upper limit. Tests that
    // do not care about levels pass two equal ones with a limit of 1000, which they never reach.
    WaveLootBoxConfig WaveBox(std::vector<LootBoxLevelData> levels,
                              std::vector<std::int32_t> thresholds) const {
        WaveLootBoxConfig box;
        box.SetAssetName("WaveBox");
        box._levels = std::move(levels);
        box.MaxWavesPerLevel = std::move(thresholds);
        return box;
    }
    // The pointers belong to the result, so they must not be used after it is pulled into again or
    // destroyed.
    static std::vector<const IPartInventoryData*> PartsOf(const IdleChestRewardsData& result) {
        std::vector<const IPartInventoryData*> parts;
        for (const auto& part : result.Parts())
            parts.push_back(dynamic_cast<const IPartInventoryData*>(part.get()));
        return parts;
    }
    // Gives -1 when the box has no entry at all, which keeps a box never really pulled apart from
    // one pulled with no parts counted.
    std::int32_t Counter(const std::string& name) {
        const auto& states = lootBoxes->State().LootBoxesStates;
        const auto found = states.find(name);
        return found == states.end() ? -1 : found->second.PartsCounter;
    }

    equipment_test::EquipmentWorld world;
    LootBoxModule* lootBoxes = nullptr;
    const PartTiersGroup* group = nullptr;
};

}  // namespace

TEST_F(LeveledLootBoxPullsTests, AWaveBoxPullsWithTheLevelOfThePlayersWavesCount) {
    const WaveLootBoxConfig box = WaveBox({Level(1, 1), Level(2, 2), Level(3, 3), Level(4, 4)}, {10, 20, 30});
    auto& progress = world.Resolve<LevelPassStatisticModule>();
    struct Case {
        std::int32_t reached;
        std::int32_t level;
    };
    // The waves count is one more than the wave reached, and a limit still belongs to its level.
    // Reaching 9 gives 10, which is not above the first limit, so level 0; reaching 10 gives 11
    // and level 1; reaching 30 gives 31, above all three limits, and level 3.
    for (const Case& c : std::vector<Case>{{0, 0}, {9, 0}, {10, 1}, {30, 3}}) {
        progress.OnWaveStart(LevelMode::Main, c.reached);
        EXPECT_EQ(lootBoxes->GetLootBoxLevel(box), c.level) << "waves count " << c.reached + 1;
        IdleChestRewardsData result;
        ASSERT_TRUE(lootBoxes->TryPull(box, "openChest", result));
        // Level n was built to give n + 1 parts, so the size of the result shows which level was
        // used.
        EXPECT_EQ(result.Parts().size(), static_cast<std::size_t>(c.level + 1));
        std::int32_t from = 0;
        std::int32_t to = 0;
        lootBoxes->GetPartsDropCount(box, from, to);
        EXPECT_EQ(from, c.level + 1);
    }
    FixedLootBoxConfig fixed;
    fixed.SetAssetName("Fixed");
    // A fixed box has no levels, and asking for one is an error instead of level 0.
    EXPECT_THROW(lootBoxes->GetLootBoxLevel(fixed), engine::ArgumentOutOfRangeException);
}

TEST_F(LeveledLootBoxPullsTests, AnActiveBoostAddsBonusPartsThatComeFirstAndCountLikeTheOthers) {
    // With no regular parts in either level, any part that appears has to come from the boost.
    WaveLootBoxConfig none = WaveBox({Level(0, 0), Level(0, 0)}, {1000});
    IdleChestRewardsData result;
    ASSERT_TRUE(lootBoxes->TryPull(none, "openChest", result));
    EXPECT_TRUE(result.Parts().empty());
    EXPECT_EQ(Counter("WaveBox"), 0) << "no part rolled, none counted";

    world.ChestDropModifier().active = true;
    world.ChestDropModifier().additionalParts = 2;
    ASSERT_TRUE(lootBoxes->TryPull(none, "openChest", result));
    ASSERT_EQ(result.Parts().size(), 2u);
    for (const auto* part : PartsOf(result)) EXPECT_TRUE(part->IsBonus());
    EXPECT_EQ(Counter("WaveBox"), 2);

    // The boost is still active here, so the box's own flag is what stops the parts. The empty
    // result also shows that a pull replaces what the result held before.
    none._canDropExtraParts = false;
    ASSERT_TRUE(lootBoxes->TryPull(none, "openChest", result));
    EXPECT_TRUE(result.Parts().empty()) << "a box that takes no extra parts";
}

// The counter's pity marks each part's place: Rare on every second part, Epic on every third, so the
// order in which the parts were rolled shows in their rarities.
TEST_F(LeveledLootBoxPullsTests, BonusPartsComeFirstAndEachKindKeepsTheOrderItWasRolledIn) {
    LootBoxLevelData level = Level(1, 1);
    level.RarityWeights.Rare.Pity = 2;
    level.RarityWeights.Epic.Pity = 3;
    WaveLootBoxConfig box = WaveBox({level, level}, {1000});
    box._costForMultiple = {0, 2};
    world.ChestDropModifier().active = true;
    world.ChestDropModifier().additionalParts = 1;
    IdleChestRewardsData result;
    // Two pulls are made, each with one regular part and one bonus part, so four places are
    // counted in all.
    ASSERT_TRUE(lootBoxes->TryPullMultiple(box, "shopBox", result));
    std::vector<std::pair<bool, RarityType>> order;
    for (const auto* part : PartsOf(result)) order.emplace_back(part->IsBonus(), part->RarityGrade());
    // Rolled: 1 Common (regular), 2 Rare (bonus), 3 Epic (regular), 4 Rare (bonus).
    EXPECT_EQ(order, (std::vector<std::pair<bool, RarityType>>{{true, RarityType::Rare},
                                                               {true, RarityType::Rare},
                                                               {false, RarityType::Common},
                                                               {false, RarityType::Epic}}));
    EXPECT_EQ(world.Wallet().GetAllUnStackableResources().size(), 4u) << "granted";
}

TEST_F(LeveledLootBoxPullsTests, LootPityMakesEveryTenthPartAtLeastEpicAcrossPulls) {
    LootBoxLevelData level = Level(3, 3);
    // Each pull gives 3 parts, so the tenth is the first of the fourth pull and the twentieth is
    // the second of the seventh. Both would be missed if counting restarted with each pull.
    level.RarityWeights.Epic.Pity = 10;
    const WaveLootBoxConfig box = WaveBox({level, level}, {1000});
    std::vector<RarityType> rarities;
    for (int pull = 0; pull < 7; ++pull) {
        IdleChestRewardsData result;
        ASSERT_TRUE(lootBoxes->TryPull(box, "openChest", result));
        for (const auto* part : PartsOf(result)) rarities.push_back(part->RarityGrade());
    }
    ASSERT_EQ(rarities.size(), 21u);
    for (std::size_t i = 0; i < rarities.size(); ++i)
        EXPECT_EQ(rarities[i], (i + 1) % 10 == 0 ? RarityType::Epic : RarityType::Common) << i;
    EXPECT_EQ(Counter("WaveBox"), 21);
}

TEST_F(LeveledLootBoxPullsTests, PartLevelsAreDrawnFromTheInclusiveRangeAndAQualityNoGroupHasGivesNoPart) {
    LootBoxLevelData level = Level(1, 1);
    // The draw gives 0, 1, 2 or 3, and one is taken off to get the stored level: -1, 0, 1 or 2.
    // The first two both end as level 0, hence one half for level 0 and a quarter each for levels
    // 1 and 2.
    level.PartLevels = {0, 3};
    const WaveLootBoxConfig box = WaveBox({level, level}, {1000});
    std::map<std::int32_t, int> levels;
    auto& upgrade = world.Upgrade();
    for (int i = 0; i < 2000; ++i) {
        IdleChestRewardsData result;
        ASSERT_TRUE(lootBoxes->TryPull(box, "openChest", result, true));
        ++levels[upgrade.GetCurrentLevel(*PartsOf(result)[0])];
    }
    // The size is checked before the lookups below, because operator[] would add a missing level
    // and change it.
    EXPECT_EQ(levels.size(), 3u);
    EXPECT_NEAR(levels[0] / 2000.0, 0.5, 0.04) << "-1 counts as level 0";
    EXPECT_NEAR(levels[2] / 2000.0, 0.25, 0.04);

    LootBoxLevelData twoStars = Level(2, 2);
    // No preset has two stars, so both rolls come up empty, yet the pull succeeds and both are
    // counted. The previews above added nothing, so the counter is exactly 2.
    twoStars.QualityPool = {{PartTier::Tier1, 2, 1}};
    const WaveLootBoxConfig nothing = WaveBox({twoStars, twoStars}, {1000});
    IdleChestRewardsData result;
    ASSERT_TRUE(lootBoxes->TryPull(nothing, "openChest", result));
    EXPECT_TRUE(result.Parts().empty());
    EXPECT_EQ(Counter("WaveBox"), 2) << "counted all the same";
}

// A preview leaves the box as it was: its counter, its fixed pulls, even its entry.
TEST_F(LeveledLootBoxPullsTests, APreviewOfALeveledBoxChangesNoBoxState) {
    FixedLootBoxConfig first;
    first.SetAssetName("First");
    WaveLootBoxConfig box = WaveBox({Level(2, 2), Level(2, 2)}, {1000});
    // The box keeps a plain pointer to the fixed config, which must therefore outlive it.
    box._fixedConfigs = {&first};
    IdleChestRewardsData result;
    ASSERT_TRUE(lootBoxes->TryPull(box, "preview", result, true));
    EXPECT_EQ(Counter("WaveBox"), -1);
    // The first real pull is served by the fixed config, which has no parts. It creates the entry
    // and raises FixedPulls to 1 but leaves the counter at 0; the preview after it rolls from the
    // level and gives 2 parts.
    ASSERT_TRUE(lootBoxes->TryPull(box, "openChest", result));
    EXPECT_TRUE(result.Parts().empty()) << "the fixed first pull is still due";
    ASSERT_TRUE(lootBoxes->TryPull(box, "preview", result, true));
    EXPECT_EQ(result.Parts().size(), 2u);
    EXPECT_EQ(Counter("WaveBox"), 0);
    EXPECT_EQ(lootBoxes->State().LootBoxesStates.at("WaveBox").FixedPulls, 1);
}

TEST_F(LeveledLootBoxPullsTests, AnUpgradedBoxRisesOneLevelPerPaidUpgradeUpToItsLast) {
    UpgradedLootBoxConfig box;
    box.SetAssetName("Gacha");
    box._levels = {Level(1, 1), Level(2, 2), Level(3, 3)};
    // Two upgrades lead through three levels. From 350 coins, 100 and 200 are paid, leaving 50;
    // the third call fails because no upgrade is left, and it takes nothing.
    box.Upgrades = {LootBoxLevel{&world.Coins(), 100}, LootBoxLevel{&world.Coins(), 200}};
    QualityPoolItem best{PartTier::Tier2, 1, 1};
    // The best entry is Tier2 with 4 stars, ahead of the Tier1 entry and the Tier2 entry with one
    // star. No group here has such a part, so the answer comes from the pool alone.
    box._levels[2].QualityPool = {{PartTier::Tier1, 3, 1}, best, {PartTier::Tier2, 4, 1}};
    auto& upgraded = world.Published<LootBoxUpgradedEvent>();
    world.GiveCoins(350);
    EXPECT_TRUE(lootBoxes->TryUpgradeLootBox(box));
    EXPECT_TRUE(lootBoxes->TryUpgradeLootBox(box));
    EXPECT_FALSE(lootBoxes->TryUpgradeLootBox(box)) << "no third upgrade";
    EXPECT_EQ(world.Wallet().Count(world.Coins()), 50);
    EXPECT_EQ(lootBoxes->GetLootBoxLevel(box), 2);
    ASSERT_EQ(upgraded.size(), 2u);
    EXPECT_EQ(upgraded[0].LootBoxConfig, &box);
    // Both variables start with values other than the expected ones, so the checks pass only if
    // the call writes to them.
    PartTier tier = PartTier::Tier1;
    std::int32_t star = 0;
    lootBoxes->GetDropStars(box, 2, tier, star);
    EXPECT_EQ(tier, PartTier::Tier2);
    EXPECT_EQ(star, 4);
}

TEST_F(LeveledLootBoxPullsTests, AResourceDropDrawsItsAmountFromBothEndsAndZeroGivesNothing) {
    LootBoxLevelData level = Level(0, 0);
    level.ResourceDrops = {ResourceDrop{&world.Coins(), 0, 2}};
    const WaveLootBoxConfig box = WaveBox({level, level}, {1000});
    std::map<std::int32_t, int> amounts;
    for (int i = 0; i < 3000; ++i) {
        IdleChestRewardsData result;
        ASSERT_TRUE(lootBoxes->TryPull(box, "openChest", result, true));
        // A drawn amount of 0 adds no reward, so an empty list is counted as 0. Both ends of the
        // range can be drawn, which gives 0, 1 and 2 a third each.
        ++amounts[result.Rewards().empty() ? 0 : result.Rewards()[0].Count()];
    }
    for (std::int32_t amount : {0, 1, 2}) EXPECT_NEAR(amounts[amount] / 3000.0, 1.0 / 3, 0.04) << amount;
}

}  // namespace game
