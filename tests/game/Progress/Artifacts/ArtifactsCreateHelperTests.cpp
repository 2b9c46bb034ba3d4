/*
 * Draws artifacts, levels, rarities and stats many times over and checks the results against the
 * configuration, then checks that unusable configurations are refused with a telling message.
 * Tests first edit the configuration held by the fixture's world, in its main and quality members,
 * and then ask that world for a helper, so the edit is in place when the roll happens. The later
 * tests cover the short text of a stat and a save round trip, where the module fills the shared
 * state, the serializer writes it, and the text is damaged before it is read again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "tests/game/Progress/Artifacts/ArtifactsWorld.h"

namespace {

using artifacts_test::ArtifactsWorld;
using game::ArtifactType;
using game::RarityType;

struct ArtifactsCreateHelperTests : ::testing::Test {
    ArtifactsWorld a;
};

// The draw is uniform from level minus offset to level plus offset, and results below 1 are raised
// to 1. With offset 2 at roulette level 1 the candidates are -1, 0, 1, 2 and 3; the first three
// all end as 1, which gives the shares 3/5, 1/5 and 1/5.
TEST_F(ArtifactsCreateHelperTests, RolledLevelsSpreadAroundTheRouletteLevelAndNeverFallBelowOne) {
    struct Case {
        std::int32_t offset;
        std::int32_t rouletteLevel;
        std::map<std::int32_t, double> shares;
    };
    const Case cases[] = {
        {0, 4, {{4, 1.0}}},
        {1, 1, {{1, 2.0 / 3}, {2, 1.0 / 3}}},
        {2, 1, {{1, 3.0 / 5}, {2, 1.0 / 5}, {3, 1.0 / 5}}},
        {1, 5, {{4, 1.0 / 3}, {5, 1.0 / 3}, {6, 1.0 / 3}}},
    };
    // With 6000 draws a share of 3/5 has a standard deviation of about 0.0063, so the tolerance of
    // 0.04 is more than six deviations wide and chance failures are negligible.
    constexpr int Draws = 6000;
    for (const Case& c : cases) {
        a.main.ArtifactLevelOffset = c.offset;
        std::map<std::int32_t, int> seen;
        for (int i = 0; i < Draws; ++i) ++seen[a.Helper().RollArtifactLevel(c.rouletteLevel)];
        // The two loops check opposite directions: this one refuses levels outside the table, the
        // next one demands each listed level. A level that was never rolled is inserted by
        // seen[level] with count 0 and so misses its share.
        for (const auto& [level, count] : seen)
            EXPECT_TRUE(c.shares.count(level)) << "offset " << c.offset << " rolled level " << level;
        for (const auto& [level, share] : c.shares)
            EXPECT_NEAR(static_cast<double>(seen[level]) / Draws, share, 0.04)
                << "offset " << c.offset << " roulette level " << c.rouletteLevel << " level " << level;
    }
}

TEST_F(ArtifactsCreateHelperTests, EveryDrawOfAUniformIndexLandsInItsRange) {
    std::map<std::int32_t, int> seen;
    for (int i = 0; i < 3000; ++i) ++seen[game::ArtifactsCreateHelper::RollIndexWithWeightsEquivalent(1, 6)];
    // Six distinct integers with 1 as the smallest and 6 as the largest leave no gap, so both
    // bounds are inclusive. The last check covers a range of a single value.
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen.begin()->first, 1);
    EXPECT_EQ(seen.rbegin()->first, 6);
    EXPECT_EQ(game::ArtifactsCreateHelper::RollIndexWithWeightsEquivalent(0, 0), 0);
}

TEST_F(ArtifactsCreateHelperTests, AnArtifactHasItsRaritysNumberOfExtraStatsNoTwoSharingAStat) {
    // Every stat rarity is drawn, so entries of different rarities share stats: only distinct ones count.
    for (int r = 0; r < 6; ++r) {
        // The getter hands out a const reference, and the cast writes through it into the quality
        // configuration itself, so the helper draws with the changed weights. Copying the weights
        // here would leave the draw as it was.
        auto& weights =
            const_cast<game::RarityWeights&>(a.quality.GetArtifactStatWeights(static_cast<RarityType>(r)));
        weights.Rare.Weight = 1;
        weights.Ultimate.Weight = 1;
    }
    game::ArtifactsRaritySettings ultimate;
    // One weighted rarity makes the artifact's own rarity certain, while the rarities of its extra
    // stats still vary.
    ultimate.ArtifactsRarityWeights.Ultimate.Weight = 1;
    for (int i = 0; i < 200; ++i) {
        const game::ArtifactData artifact = a.Helper().CreateNewArtefact(2, ultimate);
        ASSERT_EQ(artifact.RarityType, RarityType::Ultimate);
        // The count of extra stats follows the rarity's number: 5 for Ultimate, down to 0 for
        // Common, which the end of this test checks.
        ASSERT_EQ(artifact.ExtraStats.size(), 5u);
        std::vector<game::CompactParamStat> stats;
        for (const game::ArtifactStatData& stat : artifact.ExtraStats) {
            const auto* modifier = stat.Effect.Effect.Get()->AsParametersModifier();
            // Stats are compared in compact form and not by pool id, because two entries with
            // different ids may change the same stat.
            const game::CompactParamStat compact = game::CompactParamStat::From(*modifier);
            // The comparison runs before the push; the other way round each stat would find itself
            // and the count would be 1.
            EXPECT_EQ(std::count(stats.begin(), stats.end(), compact), 0) << "stat repeated in draw " << i;
            stats.push_back(compact);
        }
        EXPECT_EQ(artifact.BaseStat.RarityType, RarityType::Common);
        // Base stacks are 2 plus one per level, so an artifact of level 3 carries 5.
        EXPECT_EQ(artifact.BaseStat.Effect.Stacks, 2 + artifact.Lvl);
    }
    game::ArtifactsRaritySettings common;
    common.ArtifactsRarityWeights.Common.Weight = 1;
    EXPECT_TRUE(a.Helper().CreateNewArtefact(1, common).ExtraStats.empty());
}

TEST_F(ArtifactsCreateHelperTests, ARaritysPityIsIgnoredByTheArtifactDraw) {
    game::ArtifactsRaritySettings settings;
    // Common alone has a weight, so a plain weighted draw can return nothing else, and a single
    // Epic among the fifty draws would fail the test.
    settings.ArtifactsRarityWeights.Common.Weight = 1;
    settings.ArtifactsRarityWeights.Epic.Pity = 1;  // would force Epic on every pity-aware draw
    for (int i = 0; i < 50; ++i) EXPECT_EQ(a.Helper().RollArtefactRarity(settings), RarityType::Common);
}

TEST_F(ArtifactsCreateHelperTests, PoolsTooSmallForARarityFailAtStartNamingTheRarity) {
    for (int r = 0; r < 6; ++r) {
        auto& list = const_cast<std::vector<game::RarityPoolEntry>&>(
            a.main.ExtraStatsPool[static_cast<RarityType>(r)]);
        list.resize(3);  // three distinct stats: enough up to Epic
    }
    try {
        // Asking for the helper is enough to run the pool check; no roll is made. An error found
        // here cannot surface later in the middle of a roll.
        a.Helper();
        FAIL() << "expected a start-up failure";
    } catch (const engine::InvalidOperationException& error) {
        // Legendary needs four distinct stats and the pools offer three, so it is the lowest
        // rarity that cannot be served and the one the message must name.
        EXPECT_NE(std::string(error.what()).find("Legendary"), std::string::npos) << error.what();
    }
}

TEST_F(ArtifactsCreateHelperTests, ConfigurationsARollCannotUseFailNamingTheirField) {
    // Each broken configuration is a separate copy with one defect, so the exception can be traced
    // to that defect and the world's own configuration stays usable.
    game::ArtifactsMainConfig empty = a.main;
    empty.BaseStatPool.clear();
    EXPECT_THROW(empty.LinkReferences(a.world.Records().Provider()), engine::InvalidOperationException);
    game::ArtifactsMainConfig noPeriod = a.main;
    noPeriod.BankTimePerResource = game::SerializedTime(0);
    try {
        noPeriod.LinkReferences(a.world.Records().Provider());
        FAIL();
    } catch (const engine::InvalidOperationException& error) {
        EXPECT_NE(std::string(error.what()).find("BankTimePerResource"), std::string::npos);
    }
    game::ArtifactsQualityConfig weightless = a.quality;
    // Assigning {} resets all weights of the second quality entry. The index in the expected
    // message is zero-based, hence [1].
    weightless.ArtifactsQuality[1].ArtifactsRarityWeights = {};
    try {
        weightless.LinkReferences(a.world.Records().Provider());
        FAIL();
    } catch (const engine::InvalidOperationException& error) {
        EXPECT_NE(std::string(error.what()).find("ArtifactsQuality[1]"), std::string::npos);
    }
    // The rarities run from 0 to 5, so 9 matches no table and gives a different exception type
    // from the configuration errors above.
    EXPECT_THROW(a.quality.GetArtifactStatWeights(static_cast<RarityType>(9)),
                 engine::NotImplementedException);
}

TEST(CompactParamStatTests, TheShortTextNamesTheParameterTheSignAndAnEnemySide) {
    // The suffix follows the modification type: % for Pct, + for Abs and - for InversePlus. The
    // side is added for an enemy and left out for the player.
    const game::CompactParamStat enemy(game::ParamType::Damage, game::Faction::Enemy,
                                       game::ModificatorType::Pct, true, std::nullopt);
    EXPECT_EQ(enemy.ToShortString(), "ParamType_Damage% (Enemy)");
    const game::CompactParamStat player(game::ParamType::Damage, game::Faction::Player,
                                        game::ModificatorType::Abs, false, std::nullopt);
    EXPECT_EQ(player.ToShortString(), "ParamType_Damage+");
    // An override text replaces the parameter name, but the sign of the modification type is still
    // appended.
    const game::CompactParamStat named(game::ParamType::Armor, game::Faction::Player,
                                       game::ModificatorType::InversePlus, false, "Shield");
    EXPECT_EQ(named.ToShortString(), "Shield-");
    EXPECT_NE(player, named);
}

// Reading a saved record rebuilds every effect from the configuration and repairs what it cannot use.
TEST_F(ArtifactsCreateHelperTests, ASavedRecordReadsBackWithItsEffectsRebuiltAndItsBrokenPartsRepaired) {
    auto& module = a.Module();
    module.AttuneArtifact(a.Make(ArtifactType::Slot2, RarityType::Uncommon, 3, "Base_Health", {"X_Coins"}));
    // The binned artifact is the control: it is left undamaged below, so its survival shows that a
    // repair does not discard its neighbours.
    module.DemolishArtefact(a.Make(ArtifactType::Slot6, RarityType::Common, 1), true);
    game::JsonStatesSerializer& serializer = a.Serializer();
    std::string text = serializer.Serialize(a.state);
    // The undamaged text is read first, which proves the round trip before the repairs are
    // examined.
    const auto read = serializer.Deserialize<game::ArtifactsModuleState>(text);
    ASSERT_EQ(read.AttunedArtifacts.size(), 1u);
    const game::ArtifactData& attuned = *read.AttunedArtifacts.front();
    // Pointer equality shows that the effect refers to the world's own booster and not to a copy.
    EXPECT_EQ(attuned.BaseStat.Effect.Effect.Get(), a.Booster("B_Health"));
    EXPECT_EQ(attuned.BaseStat.Effect.Stacks, 5);
    ASSERT_EQ(attuned.ExtraStats.size(), 1u);
    EXPECT_EQ(attuned.ExtraStats[0].Effect.Effect.Get(), a.Booster("X_Coins"));
    EXPECT_EQ(attuned.ReceiptDate.Kind(), engine::DateTimeKind::Utc);
    EXPECT_EQ(read.ArtifactsBin.size(), 1u);

    // A base stat and an extra stat gone from the pools, a slot None and a level 0.
    auto replace = [&text](const std::string& from, const std::string& to) {
        // Just the first match is replaced, and a missing match is reported, so a change in the
        // written format cannot turn the damage into a silent no-op.
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    replace("\"Base_Health\"", "\"Base_Gone\"");
    // An extra stat is written with 0 directly in front of its id, and the search text must match
    // that exactly.
    replace("\"0X_Coins\"", "\"0X_Gone\"");
    // Level and slot are matched as one piece, which relies on the serializer writing them side by
    // side in this order. Slots are stored as numbers: 2 is Slot2 and 0 is None.
    replace("\"Lvl\":3,\"ArtifactType\":2", "\"Lvl\":0,\"ArtifactType\":0");
    const auto repaired = serializer.Deserialize<game::ArtifactsModuleState>(text);
    ASSERT_EQ(repaired.AttunedArtifacts.size(), 1u);
    const game::ArtifactData& fixed = *repaired.AttunedArtifacts.front();
    // Id and effect part ways here: the unknown id is kept while the effect comes from a newly
    // drawn base stat. Code that looks a base stat up by its stored id must therefore expect to
    // find nothing.
    EXPECT_EQ(fixed.BaseStat.Id, "Base_Gone") << "the stored id stays";
    ASSERT_NE(fixed.BaseStat.Effect.Effect.Get(), nullptr) << "another base stat is drawn";
    EXPECT_TRUE(fixed.ExtraStats.empty()) << "the lost extra stat is dropped";
    EXPECT_NE(fixed.ArtifactType, ArtifactType::None);
    EXPECT_EQ(fixed.Lvl, 1);
    EXPECT_EQ(repaired.ArtifactsBin.size(), 1u) << "nothing else lost";
}

}  // namespace
